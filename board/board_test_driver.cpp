#include "board/board_test_driver.h"

#include <algorithm>
#include <stdexcept>

#include "board/board_factories.h"
#include "board/gameplay_camera.h"
#include "board/varn_api.h"
#include "core/warp_tile_model.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/world_drawing.h"

namespace {

constexpr int SETTLE_FRAMES = 30;  // a teleport, a return to the tile centre, a chain undo

}  // namespace

BoardTestDriver::BoardTestDriver(BoardContent& content, bool drawing) {
    platform::Screen::SetSize({1080, 1920});
    // As the app reserves at start-up: the victory wave of a large board runs hundreds of tweens.
    driver_.engine().tweens().SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    if (drawing) {
        renderer_ = std::make_unique<platform::OffscreenRenderer>(1080, 1920);
        sprites_ = std::make_unique<platform::SpriteSet>(*renderer_);
        content.sprites = sprites_.get();
    }
    RegisterGameplayScene(driver_.scenes(), content);
}

void BoardTestDriver::LoadLevel(std::optional<Level> level) {
    VarnApi::currentLevel = level.value_or(Level{-1, -1});
    driver_.LoadScene(GAMEPLAY_SCENE);
    driver_.StepFrames(1);
}

bool BoardTestDriver::WaitForBoard(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (controller().levelView)
            return true;
        driver_.StepFrames(1);
    }
    return controller().levelView != nullptr;
}

GameplayController& BoardTestDriver::controller() const {
    auto* controller = driver_.FindObjectOfType<GameplayController>();
    if (!controller)
        throw std::logic_error("BoardTestDriver: no board scene is loaded");
    return *controller;
}

platform::Vector2 BoardTestDriver::CellCentreOnScreen(Point2D cell) const {
    const LevelView& view = levelView();
    const platform::Vector3 local =
        BoardPlacement(cell, levelModel()) + platform::Vector3(0.5f, 0.5f, 0);
    const auto* camera = driver_.FindObjectOfType<GameplayCamera>();
    return camera->WorldToPointer(view.transform().TransformPoint(local));
}

void BoardTestDriver::DragAlongCells(Point2D from, const std::vector<Point2D>& cells) {
    platform::Vector2 at = CellCentreOnScreen(from);
    driver_.PointerDown(at);
    driver_.StepFrames(1);
    for (Point2D cell : cells) {
        const platform::Vector2 to = CellCentreOnScreen(cell);
        for (int i = 1; i <= STEPS_PER_CELL; ++i) {
            driver_.PointerMove(platform::Lerp(at, to, static_cast<float>(i) / STEPS_PER_CELL));
            driver_.StepFrames(1);
        }
        at = to;
    }
    driver_.PointerUp(at);
    Settle();
}

void BoardTestDriver::TapCell(Point2D cell) {
    driver_.Tap(CellCentreOnScreen(cell));
}

void BoardTestDriver::PlaySolution() {
    for (const auto& [tipID, moves] : levelModel().hints)
        PlayTip(tipID, static_cast<int>(moves.size()));
}

void BoardTestDriver::PlayTip(int tipID, int moveCount) {
    const auto* moves = levelModel().hints.Find(tipID);
    if (!moves)
        return;
    Point2D from = levelModel().GetTip(tipID)->position;
    std::vector<Point2D> cells;
    const int count = std::min(moveCount, static_cast<int>(moves->size()));
    for (int i = 0; i < count; ++i) {
        const SerializedGameplayEventData& move = (*moves)[i];
        const TileModel* source = levelModel().GetTile(move.sourceID);
        const TileModel* destination = levelModel().GetTile(move.destinationID);
        const bool warp = dynamic_cast<const WarpTileModel*>(source) &&
                          source->position + move.direction != destination->position;
        cells.push_back(warp ? source->position + move.direction : destination->position);
        if (warp || move.secondaryDestinationID != -1) {
            DragAlongCells(from, cells);
            cells.clear();
            from = move.secondaryDestinationID != -1
                       ? levelModel().GetTile(move.secondaryDestinationID)->position
                       : destination->position;
        }
    }
    if (!cells.empty())
        DragAlongCells(from, cells);
}

void BoardTestDriver::Settle() {
    driver_.StepFrames(SETTLE_FRAMES);
}

void BoardTestDriver::SaveScreenshot(const std::string& path) {
    if (!renderer_)
        throw std::logic_error("BoardTestDriver: screenshots need a driver made with drawing");
    auto* camera = platform::Camera::main(driver_.scenes());
    std::vector<platform::Quad> quads;
    platform::AppendWorldQuads(driver_.scenes(), camera->View(), quads);
    for (const platform::Quad& quad : quads)
        renderer_->Draw(quad);
    renderer_->RenderFrame(camera->backgroundColor);
    renderer_->SaveScreenshot(path);
}
