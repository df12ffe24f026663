// HeadlessGame: the running game, headless, as a play script sees it. It drives the game's own
// engine the way the window's event loop does (pointer events into the engine's input, the back
// key, the desktop letter keys, one frame of the target rate at a time) and reads back what is on
// the screen: the scene, the board the board scene plays, the hint it shows, whether its win
// went out through the bridge VarnApi, and the interface: the main screen, the windows, and the
// buttons and texts as drawn.
//
// Borrows the engine and the renderer the game draws into; both must outlive it.
#pragma once

#include <functional>

#include "apps/varn/script/scripted_game.h"
#include "board/gameplay_controller.h"
#include "platform/engine/engine.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/ref.h"

namespace varn {

class HeadlessGame : public ScriptedGame {
  public:
    // What a letter key does in the game.
    using LetterKey = std::function<void(char)>;
    // The player's hint balance as the game keeps it; none before its framework has started.
    using HintCount = std::function<std::optional<int>()>;

    HeadlessGame(platform::Engine& engine, platform::OffscreenRenderer& renderer,
                 LetterKey letterKey, HintCount hintCount);
    ~HeadlessGame() override;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Steps until the game shows its first screen: a board playing, or a scene that has stayed
    // for half a second. At most 10 s. Only the screen reached is drawn, not the frames before.
    void WaitForFirstScreen();

    platform::Vector2 ScreenSize() const override;
    void Resize(int width, int height) override { renderer_.Resize(width, height); }
    void StepFrames(int frames) override;
    void StepSeconds(double seconds) override;
    std::int64_t FrameCount() const override { return engine_.time().frameCount(); }
    using ScriptedGame::PointerDown;
    void PointerDown(platform::Vector2 pixel, platform::PointerButton button) override {
        engine_.input().PointerDown(pixel, 0, button);
    }
    void Scroll(float notches) override { engine_.input().Scroll(notches); }
    std::optional<EditorState> Editor() const override;
    platform::Vector2 EditorCellCentre(VarnFramework::Utils::Math::Point2D cell) const override;
    void PointerMove(platform::Vector2 pixel) override { engine_.input().PointerMove(pixel); }
    void PointerUp(platform::Vector2 pixel) override { engine_.input().PointerUp(pixel); }
    void PressKey(std::string_view name) override;
    void SaveScreenshot(const std::filesystem::path& file) override;
    std::string SceneName() const override;
    std::optional<Level> CurrentLevel() const override;
    const GameplayModel* Rules() const override;
    platform::Vector2 CellCentre(VarnFramework::Utils::Math::Point2D cell) const override;
    std::optional<HintData> ShownHint() const override;
    bool WinReported() const override;
    std::optional<int> Hints() const override { return hintCount_(); }
    std::string Skin() const override;
    bool AnimationsIdle() const override;
    std::optional<std::string> Tab() const override;
    std::vector<std::string> Windows() const override;
    std::vector<ShownButton> Buttons() const override;
    std::vector<std::string> Texts() const override;
    std::string TouchedAt(platform::Vector2 pixel) const override;

  private:
    // The board scene's controller once its board is set up, else null.
    GameplayController* Board() const;
    void OnGameplayWon(int stars, int totalStars);

    platform::Engine& engine_;
    platform::OffscreenRenderer& renderer_;
    LetterKey letterKey_;
    HintCount hintCount_;
    // The board that reported its win; a restart or the next level makes a board of its own.
    platform::Ref<GameplayController> reportedBoard_;
};

}  // namespace varn
