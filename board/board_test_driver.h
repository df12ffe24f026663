// Plays the board scene headless the way a person would: loads a level through the bridge, finds
// where a cell sits on the screen, drags tips along cells with pointer events in small steps, taps
// tiles, plays a level's stored solution, and takes screenshots. The end-to-end tests, the
// benchmark and later scripted play share it.
//
// Owns a headless driver (and with it the only engine of the process) for its lifetime; the
// content must outlive it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/gameplay_controller.h"
#include "board/gameplay_scene.h"
#include "board/level_view.h"
#include "core/point2d.h"
#include "platform/headless/headless_driver.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/sprites/sprite_set.h"

class BoardTestDriver {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;
    using Level = VarnFramework::Utils::Structures::Tuple<int, int>;

    // Pointer moves per cell of a drag.
    static constexpr int STEPS_PER_CELL = 8;
    static constexpr int TWEEN_CAPACITY = 1000, SEQUENCE_CAPACITY = 200;

    // With `drawing`, sprites are drawn and screenshots can be taken (a 1080 × 1920 picture).
    BoardTestDriver(BoardContent& content, bool drawing);

    platform::HeadlessDriver& driver() { return driver_; }
    // Sets the bridge's level (none: a random one), loads "Gameplay" and runs its first frame.
    void LoadLevel(std::optional<Level> level);
    // Runs frames until the level has a board (a generated one takes some frames); false after
    // `maxFrames`.
    bool WaitForBoard(int maxFrames = 600);

    GameplayController& controller() const;
    GameplayModel& gameplayModel() const { return *controller().gameplayModel; }
    LevelView& levelView() const { return *controller().levelView; }
    const LevelModel& levelModel() const { return *controller().levelModel(); }

    // Where a cell's centre is on the screen, as a pointer position; any cell, on the board or not.
    platform::Vector2 CellCentreOnScreen(Point2D cell) const;
    // Presses on `from`, moves through each of `cells` in STEPS_PER_CELL steps a frame apart, and
    // releases on the last one.
    void DragAlongCells(Point2D from, const std::vector<Point2D>& cells);
    void TapCell(Point2D cell);
    // Drags every tip along its stored solution, a new drag after each teleport or warp, and lets
    // each drag settle.
    void PlaySolution();
    // The first `moveCount` moves of one tip's stored solution.
    void PlayTip(int tipID, int moveCount);

    void StepFrames(int frames) { driver_.StepFrames(frames); }
    // Draws the current frame and saves it as PNG. Needs `drawing`.
    void SaveScreenshot(const std::string& path);

  private:
    void Settle();

    platform::HeadlessDriver driver_;
    std::unique_ptr<platform::OffscreenRenderer> renderer_;
    std::unique_ptr<platform::SpriteSet> sprites_;
};
