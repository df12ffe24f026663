// Test support: a ScriptedGame without an engine. It keeps a real rules model over a board drawn
// as text, draws cell (x, y) at pixel (100 + 50x, 900 - 50y) on a 1000 x 2000 screen, records
// every event with the frame it came in, and turns a finger that stops exactly on cell centres
// into steps the way the board does: a press on a tip picks it, reaching the centre of a
// neighbouring cell steps there, a teleport ends the drag, and leaving a warp tile over the
// edge crosses the warp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/varn/script/scripted_game.h"
#include "core/level_model.h"

namespace varn {

class FakeGame : public ScriptedGame {
  public:
    struct Event {
        std::string kind;  // "down", "move", "up", "key b", "screenshot FILE"
        platform::Vector2 pixel;
        std::int64_t frame;
    };

    // Rows as BoardFromPicture takes them; no rows: no board.
    explicit FakeGame(const std::vector<std::string>& rows = {});

    std::vector<Event> events;
    // AnimationsIdle turns true once this many more frames have run.
    int busyFrames = 0;
    std::optional<Level> level;
    std::optional<HintData> hint;
    bool winReported = false;
    std::optional<int> hints;
    std::string skin;
    std::unique_ptr<LevelModel> board;
    std::unique_ptr<GameplayModel> rules;
    std::optional<std::string> tab;
    std::vector<std::string> windows;
    std::vector<ShownButton> buttons;
    std::vector<std::string> texts;
    // What takes a touch anywhere, when set; otherwise the top-most button under it.
    std::string cover;

    platform::Vector2 screen{1000, 2000};

    platform::Vector2 ScreenSize() const override { return screen; }
    void Resize(int width, int height) override;
    void StepFrames(int frames) override;
    void StepSeconds(double seconds) override { StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    std::int64_t FrameCount() const override { return frames_; }
    using ScriptedGame::PointerDown;
    void PointerDown(platform::Vector2 pixel, platform::PointerButton button) override;
    void Scroll(float notches) override;
    // The editor a test sets; its cell (x, y) is drawn at pixel (300 + 40x, 1500 - 40y).
    std::optional<EditorState> editor;
    std::optional<EditorState> Editor() const override { return editor; }
    platform::Vector2 EditorCellCentre(VarnFramework::Utils::Math::Point2D cell) const override;
    void PointerMove(platform::Vector2 pixel) override;
    void PointerUp(platform::Vector2 pixel) override;
    void PressKey(std::string_view name) override;
    void SaveScreenshot(const std::filesystem::path& file) override;
    std::string SceneName() const override { return rules ? "Gameplay" : "Main"; }
    std::optional<Level> CurrentLevel() const override { return level; }
    const GameplayModel* Rules() const override { return rules.get(); }
    platform::Vector2 CellCentre(VarnFramework::Utils::Math::Point2D cell) const override;
    std::optional<HintData> ShownHint() const override { return hint; }
    bool WinReported() const override { return winReported; }
    std::optional<int> Hints() const override { return hints; }
    std::string Skin() const override { return skin; }
    bool AnimationsIdle() const override { return busyFrames == 0; }
    std::optional<std::string> Tab() const override { return tab; }
    std::vector<std::string> Windows() const override { return windows; }
    std::vector<ShownButton> Buttons() const override { return buttons; }
    std::vector<std::string> Texts() const override { return texts; }
    std::string TouchedAt(platform::Vector2 pixel) const override;

  private:
    void Record(std::string kind, platform::Vector2 pixel);

    std::int64_t frames_ = 0;
    int draggedTip_ = -1;
};

}  // namespace varn
