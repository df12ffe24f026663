/*
 * Lets script tests run against the real rules without an engine. The pointer methods write a
 * record first and then act on the board: PointerDown picks a tip, PointerMove steps it through
 * the rules and PointerUp drops it, with draggedTip_ at -1 whenever nothing is held. Many other
 * answers come straight from public fields that a test sets.
 */
#include "apps/varn/script/fake_game.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "core/test_boards.h"

namespace varn {
namespace {

using VarnFramework::Utils::Math::Point2D;

// The cell whose centre the pixel is, if it is one.
std::optional<Point2D> CellAt(platform::Vector2 pixel) {
    // Undoes CellCentre: (200, 800) gives cell (2, 2), while (210, 800) gives 2.2 and so no cell.
    // The tolerance of 0.01 cell is half a pixel. Cells off the board are returned too, as (50,
    // 900) gives (-1, 0); PointerMove needs them for warps at the edge.
    const float x = (pixel.x - 100) / 50;
    const float y = (900 - pixel.y) / 50;
    if (std::abs(x - std::round(x)) > 0.01f || std::abs(y - std::round(y)) > 0.01f) {
        return std::nullopt;
    }
    return Point2D{static_cast<int>(std::round(x)), static_cast<int>(std::round(y))};
}

}  // namespace

FakeGame::FakeGame(const std::vector<std::string>& rows) {
    if (rows.empty()) {
        return;
    }
    board = BoardFromPicture(rows);
    rules = std::make_unique<GameplayModel>(*board);
    rules->Initialize();
}

void FakeGame::Resize(int width, int height) {
    screen = {static_cast<float>(width), static_cast<float>(height)};
    Record("resize", screen);
}

void FakeGame::StepFrames(int frames) {
    frames_ += frames;
    // Stops at 0 because AnimationsIdle asks for exactly 0: 3 busy frames after 5 steps give 0,
    // not -2.
    busyFrames = std::max(0, busyFrames - frames);
}

void FakeGame::Record(std::string kind, platform::Vector2 pixel) {
    events.push_back({std::move(kind), pixel, frames_});
}

void FakeGame::PointerDown(platform::Vector2 pixel, platform::PointerButton button) {
    Record(button == platform::PointerButton::Right    ? "down right"
           : button == platform::PointerButton::Middle ? "down middle"
                                                       : "down",
           pixel);
    const std::optional<Point2D> cell = CellAt(pixel);
    if (!rules || !cell) {
        return;
    }
    for (const auto& [tipID, tip] : board->tips) {
        if (tip->position == *cell) {
            draggedTip_ = tipID;
        }
    }
}

void FakeGame::PointerMove(platform::Vector2 pixel) {
    Record("move", pixel);
    const std::optional<Point2D> cell = CellAt(pixel);
    if (draggedTip_ == -1 || !cell) {
        return;
    }
    // Counted from where the tip stands now, so a tip on (0, 2) dragged to (-1, 2) has the step
    // (-1, 0). Off the board there is no tile to ask about, so the rules get the step instead.
    const Point2D step = *cell - board->GetTip(draggedTip_)->position;
    if (!board->ValidatePosition(*cell)) {
        // Over the edge: only a warp tile leads on.
        if (rules->CanPlayerMove(draggedTip_, step)) {
            rules->HandlePlayerMove(draggedTip_, step);
        }
        // The drag ends here whether or not the rules allowed the move.
        draggedTip_ = -1;
    } else if (const TileModel* tile = board->GetTile(*cell);
               tile && rules->CanPlayerMove(draggedTip_, tile->id)) {
        if (rules->HandlePlayerMove(draggedTip_, step).IsTeleport()) {
            draggedTip_ = -1;
        }
    }
}

void FakeGame::PointerUp(platform::Vector2 pixel) {
    Record("up", pixel);
    draggedTip_ = -1;
}

void FakeGame::PressKey(std::string_view name) {
    Record("key " + std::string(name), {});
}

void FakeGame::Scroll(float notches) {
    Record("wheel " + std::to_string(static_cast<int>(notches)), {});
}

platform::Vector2 FakeGame::EditorCellCentre(Point2D cell) const {
    if (!editor || cell.x < 0 || cell.y < 0 || cell.x >= editor->size.x ||
        cell.y >= editor->size.y) {
        throw std::runtime_error("no such editor cell");
    }
    return {300.0f + 40.0f * cell.x, 1500.0f - 40.0f * cell.y};
}

void FakeGame::SaveScreenshot(const std::filesystem::path& file) {
    std::ofstream out(file);
    if (!out) {
        throw std::runtime_error("cannot write '" + file.string() + "'");
    }
    // Recorded once the file could be opened; the file itself stays empty.
    Record("screenshot " + file.string(), {});
}

platform::Vector2 FakeGame::CellCentre(Point2D cell) const {
    return {100.0f + 50.0f * cell.x, 900.0f - 50.0f * cell.y};
}

std::string FakeGame::TouchedAt(platform::Vector2 pixel) const {
    if (!cover.empty()) {
        return cover;
    }
    // Walks from the back, as the last button in the list is the top-most.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if (button->rect.Contains(pixel)) {
            return button->name;
        }
    }
    return "";
}

}  // namespace varn
