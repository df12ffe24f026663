/*
 * Replays the stored steps of a tip, growing one stroke cell by cell and cutting it wherever the
 * finger has to lift. SolutionStrokes runs this for each tip with hints and joins the results.
 * Positions come from the level's tiles, so the tips' own state is read only for the first cell.
 */
#include "core/solution_strokes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/gameplay_event_data_factory.h"

namespace {

using VarnFramework::Utils::Math::Point2D;

// Turns a tile id into its cell; throws on an unknown id instead of following a null pointer.
Point2D TilePosition(const LevelModel& level, int tileID) {
    const TileModel* tile = level.GetTile(tileID);
    if (!tile) {
        throw std::runtime_error("the stored solution names tile " + std::to_string(tileID) +
                                 ", which the level does not have");
    }
    return tile->position;
}

// Keeps strokes the finger can draw: a lone cell is no drag.
void Finish(std::vector<Stroke>& strokes, Stroke& stroke) {
    if (stroke.size() >= 2) {
        strokes.push_back(stroke);
    }
    // Leaves the last cell as the start of the next stroke; after a teleport or warp the caller
    // replaces it with the landing cell.
    stroke = {stroke.back()};
}

}  // namespace

std::vector<Stroke> TipSolutionStrokes(const LevelModel& level, int tipID, int moveCount) {
    std::vector<Stroke> strokes;
    const TipModel* tip = level.GetTip(tipID);
    const auto* steps = level.hints.Find(tipID);
    if (!tip || !steps) {
        return strokes;
    }
    Stroke stroke{tip->position};
    // The clamp lets a caller ask for more steps than are stored; with 0 the lone start cell is
    // dropped and the result is empty.
    const int count = std::min(moveCount, static_cast<int>(steps->size()));
    for (int i = 0; i < count; ++i) {
        const SerializedGameplayEventData& step = (*steps)[i];
        const Point2D here = stroke.back();
        const Point2D entered = TilePosition(level, step.destinationID);
        if (GameplayEventDataFactory::CreateGameplayEventData(step, level).IsWarp()) {
            // A warp: the finger leaves the board over the warp tile's edge.
            Finish(strokes, stroke);
            // On a board 5 wide, a warp east from (4, 0) gives the drag (4, 0) to (5, 0), a cell
            // outside the board.
            strokes.push_back({here, here + step.direction});
            stroke = {entered};
        } else if (step.secondaryDestinationID != -1) {
            stroke.push_back(entered);
            Finish(strokes, stroke);
            stroke = {TilePosition(level, step.secondaryDestinationID)};
        } else {
            stroke.push_back(entered);
        }
    }
    Finish(strokes, stroke);
    return strokes;
}

std::vector<Stroke> SolutionStrokes(const LevelModel& level) {
    std::vector<Stroke> strokes;
    for (const auto& [tipID, steps] : level.hints) {
        const std::vector<Stroke> tip =
            TipSolutionStrokes(level, tipID, static_cast<int>(steps.size()));
        strokes.insert(strokes.end(), tip.begin(), tip.end());
    }
    return strokes;
}
