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

    // Sprites are drawn, so that the tests find cells where they are drawn and can take
    // screenshots (a 1080 × 1920 picture).
    explicit BoardTestDriver(BoardContent& content);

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

    // Where a cell's centre is drawn this frame, as a pointer position: the centre of its tile's
    // background sprite as the renderer is given it. A cell with no tile (a hole, one step off an
    // edge) lies whole tile steps, north up the screen, from the drawn tiles.
    platform::Vector2 CellCentre(Point2D cell) const;
    // Where a sprite is drawn this frame: the bounds of the quads it hands the renderer; empty
    // when it draws nothing.
    platform::RectF DrawnRect(const platform::SpriteRenderer& sprite) const;
    // Presses on `from`, moves through each of `cells` in STEPS_PER_CELL steps a frame apart, and
    // releases on the last one.
    void DragAlongCells(Point2D from, const std::vector<Point2D>& cells);
    void TapCell(Point2D cell);
    // Drags every tip along its stored solution, a new drag after each teleport or warp, and lets
    // each drag settle.
    void PlaySolution();
    // The first `moveCount` moves of one tip's stored solution.
    void PlayTip(int tipID, int moveCount);

    void PointerDown(platform::Vector2 at) { driver_.PointerDown(at); }
    void PointerMove(platform::Vector2 at) { driver_.PointerMove(at); }
    void PointerUp(platform::Vector2 at) { driver_.PointerUp(at); }

    void StepFrames(int frames) { driver_.StepFrames(frames); }
    // Draws the current frame and reads it back; SaveScreenshot saves it as PNG.
    platform::Bitmap DrawFrame();
    void SaveScreenshot(const std::string& path);

  private:
    void DragStroke(const std::vector<Point2D>& cells);

    platform::HeadlessDriver driver_;
    std::unique_ptr<platform::OffscreenRenderer> renderer_;
    std::unique_ptr<platform::SpriteSet> sprites_;
    std::unique_ptr<platform::ColorSymbolSet> symbols_;
};
