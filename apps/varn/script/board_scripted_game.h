// BoardScriptedGame: the board scene "Gameplay" run headless for a play script, on a virtual
// clock of exactly 1/60 s a frame, drawn off-screen at the asked size so screenshots show what a
// phone of that size would. Pointer events take the same road a finger's do: the engine's input,
// the colliders of tips and tiles, the movement controller.
//
// Owns the process's one engine and hands its own hooks to the bridge VarnApi, so that it hears
// the board report its win; one at a time. The content must outlive it.
#pragma once

#include <optional>

#include "apps/varn/script/scripted_game.h"
#include "board/gameplay_scene.h"
#include "platform/headless/headless_driver.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/renderer.h"
#include "platform/sprites/sprite_set.h"

namespace varn {

class BoardScriptedGame : public ScriptedGame {
  public:
    // Loads "Gameplay" with `level` (none: a random level) and runs frames until its board is
    // set up. Throws std::runtime_error when no board comes within 10 s.
    BoardScriptedGame(BoardContent& content, platform::PixelSize size, std::optional<Level> level);
    ~BoardScriptedGame() override;
    BoardScriptedGame(const BoardScriptedGame&) = delete;
    BoardScriptedGame& operator=(const BoardScriptedGame&) = delete;

    platform::Vector2 ScreenSize() const override;
    void StepFrames(int frames) override { driver_.StepFrames(frames); }
    void StepSeconds(double seconds) override { driver_.StepSeconds(seconds); }
    std::int64_t FrameCount() const override { return driver_.frameCount(); }
    void PointerDown(platform::Vector2 pixel) override { driver_.PointerDown(pixel); }
    void PointerMove(platform::Vector2 pixel) override { driver_.PointerMove(pixel); }
    void PointerUp(platform::Vector2 pixel) override { driver_.PointerUp(pixel); }
    void PressKey(std::string_view name) override;
    void SaveScreenshot(const std::filesystem::path& file) override;
    std::string SceneName() const override;
    std::optional<Level> CurrentLevel() const override;
    const GameplayModel* Rules() const override;
    platform::Vector2 CellCentre(VarnFramework::Utils::Math::Point2D cell) const override;
    std::optional<HintData> ShownHint() const override;
    bool WinReported() const override { return winReported_; }
    bool AnimationsIdle() const override;

  private:
    const BoardContent& content_;
    platform::PixelSize size_;
    // Mutable for the queries: finding the scene's objects goes through its non-const manager.
    mutable platform::HeadlessDriver driver_;
    platform::OffscreenRenderer renderer_;
    platform::SpriteSet sprites_;
    bool winReported_ = false;
};

}  // namespace varn
