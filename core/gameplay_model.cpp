/*
 * Plays the rules on a level: tips fill tiles as they step, each step is recorded in that tip's
 * history, and undo reads the history backwards to empty them again. The Can methods only read. A
 * single move or undo changes level and history first, then raises OperationApplied, then recounts
 * the stars. Initialize has to run before play, as it fills the starting tiles and creates the
 * histories.
 */
#include "core/gameplay_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/gameplay_event_data_factory.h"
#include "core/multilayer_tile_model.h"
#include "core/teleport_tile_model.h"
#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// Tells which layer changed last, so it must be read right after the Fill or UnFill it is meant to
// describe. The type test has to come before the cast.
bool Layer2Of(const TileModel& tile) {
    return tile.tileType == TileType::Multilayer &&
           static_cast<const MultilayerTileModel&>(tile).lastChangedLayer2;
}

}  // namespace

void GameplayModel::Initialize() {
    for (auto& [tipID, tip] : levelModel_.tips) {
        TileModel* start = TileUnder(*tip);
        if (!start)
            throw std::invalid_argument("Tip " + std::to_string(tipID) + " stands on no tile!");
        start->Fill(tip->value, tipID);
    }
    moves_ = {};
    // The bare index creates an empty history for the tip, so looking it up later finds an empty
    // list instead of null.
    for (const auto& [tipID, tip] : levelModel_.tips)
        moves_[tipID];
    UpdatePoints();
}

TileModel* GameplayModel::TileUnder(const TipModel& tip) const {
    return levelModel_.GetTile(tip.position);
}

// The paired warp tile when stepping that way leaves here through a warp the tip can take.
TileModel* GameplayModel::WarpTarget(const TileModel& here, const TipModel& tip,
                                     Point2D direction) const {
    if (!LeavesThroughWarp(here, direction))
        return nullptr;
    TileModel* pair = levelModel_.GetTile(static_cast<const WarpTileModel&>(here).targetID);
    // With the partner missing or taken this gives null, and CanPlayerMove and HandlePlayerMove go
    // on to the ordinary neighbour.
    return pair && pair->CanFill(tip.value) ? pair : nullptr;
}

bool GameplayModel::CanPlayerMove(int tipID, Point2D direction) const {
    const TipModel* tip = levelModel_.GetTip(tipID);
    const TileModel* here = tip ? TileUnder(*tip) : nullptr;
    // Only orthogonal steps: a diagonal would skip over the corner between two paths.
    if (!here || here->tileType == TileType::Destination ||
        !LevelModel::ValidateDirection(direction))
        return false;
    if (WarpTarget(*here, *tip, direction))
        return true;
    const TileModel* next = levelModel_.GetTileByPositionAndConnection(here->position, direction);
    return next && next->CanFill(tip->value);
}

// Does not check the direction itself; AnswerDrag asks only after CanPlayerMove has accepted it.
bool GameplayModel::StepsThroughWarp(int tipID, Point2D direction) const {
    const TipModel* tip = levelModel_.GetTip(tipID);
    const TileModel* here = tip ? TileUnder(*tip) : nullptr;
    return here && here->tileType != TileType::Destination && WarpTarget(*here, *tip, direction);
}

// Accepts only a target next to the tip: from (1, 1), tile (1, 2) gives (0, 1) and is judged as a
// step, while (3, 1) gives (2, 0) and is refused. A warp partner across the board is therefore not
// reachable through this overload.
bool GameplayModel::CanPlayerMove(int tipID, int targetTileID) const {
    const TipModel* tip = levelModel_.GetTip(tipID);
    const TileModel* target = levelModel_.GetTile(targetTileID);
    if (!tip || !target)
        return false;
    const Point2D direction = target->position - tip->position;
    return LevelModel::ValidateDirection(direction) && CanPlayerMove(tipID, direction);
}

// Ask CanPlayerMove first: an ordinary step fills its tile without testing CanFill again, and only
// a missing tile throws.
GameplayEventData GameplayModel::HandlePlayerMove(int tipID, Point2D direction) {
    TipModel* tip = levelModel_.GetTip(tipID);
    TileModel* here = tip ? TileUnder(*tip) : nullptr;
    if (!here)
        throw std::invalid_argument("Tip " + std::to_string(tipID) + " is not on the board!");
    GameplayEventData step;
    // A warp whose partner is taken falls back to an ordinary step, as CanPlayerMove judged it.
    if (TileModel* pair = WarpTarget(*here, *tip, direction)) {
        pair->Fill(tip->value, tipID);
        tip->position = pair->position;
        step = GameplayEventDataFactory::CreateGameplayEventData(tip, here, direction, pair,
                                                                 nullptr, false);
        step.warp = true;
    } else {
        TileModel* next = levelModel_.GetTileByPositionAndConnection(here->position, direction);
        if (!next)
            throw std::invalid_argument("Tip " + std::to_string(tipID) + " cannot step " +
                                        direction.ToString() + ": there is no tile!");
        next->Fill(tip->value, tipID);
        // Both ends of the teleport are filled and the tip lands on the twin. The record keeps the
        // entry as destination and the twin as secondaryDestination, which UndoLast needs to empty
        // both.
        if (next->tileType == TileType::Teleport) {
            TileModel* twin =
                levelModel_.GetTile(static_cast<const TeleportTileModel&>(*next).targetID);
            if (!twin)
                throw std::invalid_argument("Teleport tile " + std::to_string(next->id) +
                                            " has no twin!");
            twin->Fill(tip->value, tipID);
            tip->position = twin->position;
            step = GameplayEventDataFactory::CreateGameplayEventData(tip, here, direction, next,
                                                                     twin, false);
        } else {
            tip->position = next->position;
            step = GameplayEventDataFactory::CreateGameplayEventData(tip, here, direction, next,
                                                                     nullptr, Layer2Of(*next));
        }
    }
    moves_[tipID].push_back(step);
    // The step is already in the history when listeners hear of it, but the points are still those
    // from before the step.
    OperationApplied.Raise(Operation::Step, tipID, direction);
    UpdatePoints();
    // Checked after the points, so a GameplayWon listener finds the final star count.
    if (CheckVictoryConditions()) {
        gameplayWon_ = true;
        GameplayWon.Raise();
    }
    return step;
}

// After a step east, only west takes it back. A teleport step is excluded because the tip stands
// on the twin, where the opposite direction does not lead to the tile it came from.
bool GameplayModel::CanPlayerUndo(int tipID, Point2D direction) const {
    const auto* history = moves_.Find(tipID);
    if (!history || history->empty())
        return false;
    const GameplayEventData& last = history->back();
    return last.direction == direction.Opposite() && !last.IsTeleport();
}

std::vector<GameplayEventData> GameplayModel::HandlePlayerUndo(int tipID) {
    std::vector<GameplayEventData> events;
    TipModel* tip = levelModel_.GetTip(tipID);
    auto* history = moves_.Find(tipID);
    if (!tip || !history || history->empty())
        return events;
    UndoLast(*tip, *history, events);
    // During a chain undo the single undos stay quiet, and HandleChainUndo raises one ChainUndo
    // for all of them.
    if (!inChainUndo_)
        OperationApplied.Raise(Operation::Undo, tipID, Point2D::zero);
    UpdatePoints();
    return events;
}

// Takes back the last step, appending one record to `events`, or more when that step began on a
// teleport. With a step from a into a teleport and one from its twin to b, undoing at b first
// records b to twin, then twin to entry to a.
void GameplayModel::UndoLast(TipModel& tip, std::vector<GameplayEventData>& history,
                             std::vector<GameplayEventData>& events) {
    // A copy, because pop_back destroys the element a reference would name.
    const GameplayEventData last = history.back();
    history.pop_back();
    const Point2D back = last.direction.Opposite();
    if (last.IsTeleport()) {
        last.secondaryDestination->UnFill(tip.value, tip.id, false);
        last.destination->UnFill(tip.value, tip.id, false);
        events.push_back(GameplayEventDataFactory::CreateGameplayEventData(
            &tip, last.secondaryDestination, back, last.destination, last.source, false));
    } else {
        last.destination->UnFill(tip.value, tip.id, false);
        // Read after emptying: it names the layer just emptied.
        events.push_back(GameplayEventDataFactory::CreateGameplayEventData(
            &tip, last.destination, back, last.source, nullptr, Layer2Of(*last.destination)));
        events.back().warp = last.warp;
    }
    tip.position = last.source->position;
    // The step left a teleport twin: the teleport that brought the tip there goes too, so the tip
    // is not left on a twin (dragging back from a twin is no undo).
    if (last.source->tileType == TileType::Teleport && !history.empty())
        UndoLast(tip, history, events);
}

// True for a tile on some tip's path, unless that tip is standing on it.
bool GameplayModel::CanChainUndo(int tileID) const {
    const TileModel* tile = levelModel_.GetTile(tileID);
    if (!tile || tile->LastTipID() == -1)
        return false;
    const TipModel* tip = levelModel_.GetTip(tile->LastTipID());
    return tip && tip->position != tile->position;
}

// Counts how many undos bring the tip back to the clicked tile, then makes that many through
// HandlePlayerUndo. The tip is the one that last filled the tile.
std::vector<GameplayEventData> GameplayModel::HandleChainUndo(int tileID) {
    std::vector<GameplayEventData> events;
    const TileModel* clicked = levelModel_.GetTile(tileID);
    if (!clicked)
        return events;
    const int tipID = clicked->LastTipID();
    const auto* history = moves_.Find(tipID);
    if (!history || history->empty())
        return events;
    // A teleport step is taken back together with the step after it, so it needs no undo of its
    // own once a later step is counted.
    int count = 1;
    // Take steps s to a, a through a teleport, twin to b, with a clicked. The last step raises
    // count to 2, the teleport lowers it to 1, and its source matches, so one undo takes back
    // both. With s clicked, count goes back to 2 and the second undo removes the first step.
    for (auto step = history->rbegin(); step != history->rend(); ++step) {
        if (step->IsTeleport() && count > 1)
            --count;
        if (step->source == clicked || (step->IsTeleport() && step->destination == clicked))
            break;
        ++count;
    }
    inChainUndo_ = true;
    for (int i = 0; i < count; ++i) {
        std::vector<GameplayEventData> undone = HandlePlayerUndo(tipID);
        // Ends the run when the history is used up, as when no step started from the clicked tile
        // and count went past the end.
        if (undone.empty())
            break;
        events.insert(events.end(), undone.begin(), undone.end());
    }
    inChainUndo_ = false;
    // Carries the tile's id, where Step and Undo carry the tip's.
    if (!events.empty())
        OperationApplied.Raise(Operation::ChainUndo, tileID, Point2D::zero);
    return events;
}

// Previews the last step's undo without making it. Direction is zero and secondaryDestination
// null, so even a teleport step is not marked as one here, and its source is the entry tile, not
// the twin.
std::optional<GameplayEventData> GameplayModel::GetUndoInfo(int tipID) const {
    const auto* history = moves_.Find(tipID);
    if (!history || history->empty())
        return std::nullopt;
    const GameplayEventData& last = history->back();
    return GameplayEventDataFactory::CreateGameplayEventData(
        last.tip, last.destination, Point2D::zero, last.source, nullptr, false);
}

// With no destination tiles this is true, as all_of is for an empty range.
bool GameplayModel::CheckVictoryConditions() const {
    return std::all_of(levelModel_.destinationTiles.begin(), levelModel_.destinationTiles.end(),
                       [](const TileModel* tile) { return tile->IsFilled(); });
}

void GameplayModel::UpdatePoints() {
    const int total = static_cast<int>(levelModel_.starTiles.size());
    // The first call sets 0 of the total without raising an event.
    if (!points_)
        points_.emplace(0, total);
    const int covered =
        static_cast<int>(std::count_if(levelModel_.starTiles.begin(), levelModel_.starTiles.end(),
                                       [](const TileModel* tile) { return tile->IsFilled(); }));
    // Raised only when the count differs: with 3 stars, going from 1 to 2 covered stores (2, 3)
    // and notifies, an undo back to 1 notifies again, and a step that covers no star stays silent.
    if (covered != points_->first()) {
        points_.emplace(covered, total);
        PointsChanged.Raise();
    }
}
