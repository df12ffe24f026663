/*
 * Runs the board scene without a window and plays it through pointer events, drawing into an
 * offscreen picture when one is asked for. The constructor must prepare the screen, the renderer
 * and the content before LoadLevel can start the scene, and WaitForBoard must then return true
 * before cells are looked up or strokes played. Pointer positions come from the quads the tiles
 * hand the renderer, through DrawnRect and CellCentre, so input lands where the tiles are drawn.
 */
#include "board/board_test_driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/board_factories.h"
#include "board/drag_along_cells.h"
#include "board/gameplay_camera.h"
#include "board/varn_api.h"
#include "core/solution_strokes.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/world_drawing.h"

namespace {

constexpr int SETTLE_FRAMES = 30;  // a teleport, a return to the tile centre, a chain undo

}  // namespace

// The content is left pointing at sprites and symbols this object owns, so it can be drawn from
// only while this driver lives. They are set before the scene is registered with that content. The
// screen size and the renderer size must stay equal, since positions found on the screen are
// compared with pixels of the picture.
BoardTestDriver::BoardTestDriver(BoardContent& content) {
    platform::Screen::SetSize({1080, 1920});
    // As the app reserves at start-up: the victory wave of a large board runs hundreds of tweens.
    driver_.engine().tweens().SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    renderer_ = std::make_unique<platform::OffscreenRenderer>(1080, 1920);
    sprites_ = std::make_unique<platform::SpriteSet>(*renderer_);
    symbols_ = std::make_unique<platform::ColorSymbolSet>(*renderer_);
    content.sprites = sprites_.get();
    content.symbols = symbols_.get();
    RegisterGameplayScene(driver_.scenes(), content);
}

void BoardTestDriver::LoadLevel(std::optional<Level> level) {
    VarnApi::currentLevel = level.value_or(Level{-1, -1});
    driver_.LoadScene(GAMEPLAY_SCENE);
    driver_.StepFrames(1);
}

// The check after the loop counts a board that appears during the last allowed frame.
bool BoardTestDriver::WaitForBoard(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (controller().levelView)
            return true;
        driver_.StepFrames(1);
    }
    return controller().levelView != nullptr;
}

// Looked up afresh on each call, so the result follows whichever scene is loaded now.
GameplayController& BoardTestDriver::controller() const {
    auto* controller = driver_.FindObjectOfType<GameplayController>();
    if (!controller)
        throw std::logic_error("BoardTestDriver: no board scene is loaded");
    return *controller;
}

// An inactive sprite adds no quads and gives the empty rectangle. Quads at x 10 with width 20 and
// at x 25 with width 10 give left 10 and width 25.
platform::RectF BoardTestDriver::DrawnRect(const platform::SpriteRenderer& sprite) const {
    std::vector<platform::Quad> quads;
    if (sprite.isActiveAndEnabled())
        sprite.AppendQuads(driver_.FindObjectOfType<GameplayCamera>()->camera->View(), quads);
    if (quads.empty())
        return {};
    float left = quads[0].dest.x, top = quads[0].dest.y;
    float right = left + quads[0].dest.w, bottom = top + quads[0].dest.h;
    for (const platform::Quad& quad : quads) {
        left = std::min(left, quad.dest.x);
        top = std::min(top, quad.dest.y);
        right = std::max(right, quad.dest.x + quad.dest.w);
        bottom = std::max(bottom, quad.dest.y + quad.dest.h);
    }
    return {left, top, right - left, bottom - top};
}

platform::Vector2 BoardTestDriver::CellCentre(Point2D cell) const {
    const auto drawnCentre = [this](int tileID) {
        const platform::RectF rect = DrawnRect(*levelView().GetTile(tileID)->spriteRenderer1);
        return platform::Vector2{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    };
    if (const TileModel* tile = levelModel().GetTile(cell))
        return drawnCentre(tile->id);
    // With no tile to measure, the position is extrapolated from two neighbouring tiles, which
    // give both the origin and the step.
    const auto pair = levelModel().FindTwoNearbyTilesID();
    if (!pair)
        throw std::logic_error("BoardTestDriver: a board of one tile has no drawn step");
    const platform::Vector2 a = drawnCentre(pair->first()), b = drawnCentre(pair->second());
    // Neighbours differ along one axis, so the larger difference is the step. With a at (300, 900)
    // and b at (420, 900) the step is 120, and a cell offset by (2, 1) from a lies at (540, 780).
    // The y term is subtracted because cells count upwards while screen y grows downwards.
    const float step = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    const Point2D offset = cell - levelModel().GetTile(pair->first())->position;
    return {a.x + static_cast<float>(offset.x) * step, a.y - static_cast<float>(offset.y) * step};
}

void BoardTestDriver::DragAlongCells(Point2D from, const std::vector<Point2D>& cells) {
    std::vector<Point2D> stroke{from};
    stroke.insert(stroke.end(), cells.begin(), cells.end());
    DragStroke(stroke);
}

// The leading :: picks the free function; without it the member of the same name would hide it.
void BoardTestDriver::DragStroke(const std::vector<Point2D>& cells) {
    ::DragAlongCells(*this, cells, STEPS_PER_CELL, 0);
    driver_.StepFrames(SETTLE_FRAMES - 1);
}

void BoardTestDriver::TapCell(Point2D cell) {
    driver_.Tap(CellCentre(cell));
}

void BoardTestDriver::PlaySolution() {
    for (const Stroke& stroke : SolutionStrokes(levelModel()))
        DragStroke(stroke);
}

void BoardTestDriver::PlayTip(int tipID, int moveCount) {
    for (const Stroke& stroke : TipSolutionStrokes(levelModel(), tipID, moveCount))
        DragStroke(stroke);
}

// Steps no frame, so taking a picture does not advance the game.
platform::Bitmap BoardTestDriver::DrawFrame() {
    auto* camera = platform::Camera::main(driver_.scenes());
    std::vector<platform::Quad> quads;
    platform::AppendWorldQuads(driver_.scenes(), camera->View(), quads);
    for (const platform::Quad& quad : quads)
        renderer_->Draw(quad);
    renderer_->RenderFrame(camera->backgroundColor);
    return renderer_->ReadPixels();
}

void BoardTestDriver::SaveScreenshot(const std::string& path) {
    DrawFrame().SavePng(path);
}
