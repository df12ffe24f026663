// GameplayModel: the rules of playing one level. It decides whether a tip may step a way, applies
// steps (ordinary, teleport, warp, multilayer), keeps every tip's history, takes back the last
// step of a tip or a whole tail of a path back to a clicked tile, counts the covered stars and
// tells its listeners when that count changes and when the level is won. Pure logic: no timing,
// no drawing.
//
// Invariant: a tip's history is the chain of its steps from its start tile to where it stands,
// every tile on that chain is filled with the tip's colour and records the tip, and no other tile
// is filled. Every undo empties every tile the undone steps filled, and after an undo a tip never
// rests on a teleport twin: the teleport step that brought it there is taken back with it.
//
// Made for each level played (and each replay check) over a level that outlives it; Initialize
// once, then call from the board's frame loop only. Callbacks are raised inside the step or undo
// that caused them, PointsChanged before GameplayWon.
#pragma once

#include <optional>
#include <vector>

#include "core/callback.h"
#include "core/gameplay_event_data.h"
#include "core/level_model.h"
#include "core/ordered_map.h"
#include "core/tuple.h"

class GameplayModel {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;
    using Points = VarnFramework::Utils::Structures::Tuple<int, int>;
    using Moves = OrderedMap<int, std::vector<GameplayEventData>>;

    explicit GameplayModel(LevelModel& levelModel) : levelModel_(levelModel) {}
    GameplayModel(const GameplayModel&) = delete;
    GameplayModel& operator=(const GameplayModel&) = delete;

    // Raised when the number of covered star tiles changes.
    Callback<> PointsChanged;
    // Raised after every step that leaves the level won.
    Callback<> GameplayWon;
    // What a player did: a step (tip, direction), an undo (tip) or a chain undo (the tile clicked;
    // its single undos are not raised apart). Raised once the operation is applied, before the
    // points and the win are raised.
    enum class Operation { Step, Undo, ChainUndo };
    Callback<Operation, int, Point2D> OperationApplied;

    LevelModel& levelModel() const { return levelModel_; }
    // True once a step has won the level; never reset.
    bool gameplayWon() const { return gameplayWon_; }
    // (stars covered now, star tiles in the level); none until Initialize. Replaced, never
    // changed in place.
    const std::optional<Points>& points() const { return points_; }
    // Each tip's applied steps, oldest first.
    const Moves& moves() const { return moves_; }

    // Fills each tip's start tile, starts an empty history per tip and counts the stars. Throws
    // std::invalid_argument when a tip stands on no tile.
    void Initialize();

    bool CanPlayerMove(int tipID, Point2D direction) const;
    // Whether the tip may step onto that orthogonal neighbour of the tile it stands on.
    bool CanPlayerMove(int tipID, int targetTileID) const;
    // Whether that step is allowed and carries the tip through a warp to its partner.
    bool StepsThroughWarp(int tipID, Point2D direction) const;
    // Applies a step that CanPlayerMove allowed. Throws std::invalid_argument for an unknown tip
    // or a step onto no tile, rather than corrupt the board.
    GameplayEventData HandlePlayerMove(int tipID, Point2D direction);

    // Whether dragging the tip that way takes back its last step (never a teleport step).
    bool CanPlayerUndo(int tipID, Point2D direction) const;
    // Takes back the tip's last step: one event, or two when the tip would otherwise be left on a
    // teleport twin. Empty when the tip has no step.
    std::vector<GameplayEventData> HandlePlayerUndo(int tipID);

    // Whether a click on the tile may cut the path that last filled it back to it: the tile holds
    // a path and that path's tip does not stand on it.
    bool CanChainUndo(int tileID) const;
    // Undoes the path of the tile's last tip back to the tile; the events of every single undo in
    // the order made. Empty when nothing was undone.
    std::vector<GameplayEventData> HandleChainUndo(int tileID);

    // What undoing the tip's last step would look like; none when it has no step.
    std::optional<GameplayEventData> GetUndoInfo(int tipID) const;

    // Every destination tile is filled.
    bool CheckVictoryConditions() const;

  private:
    TileModel* TileUnder(const TipModel& tip) const;
    TileModel* WarpTarget(const TileModel& here, const TipModel& tip, Point2D direction) const;
    void UndoLast(TipModel& tip, std::vector<GameplayEventData>& history,
                  std::vector<GameplayEventData>& events);
    void UpdatePoints();

    LevelModel& levelModel_;
    bool gameplayWon_ = false;
    bool inChainUndo_ = false;
    std::optional<Points> points_;
    Moves moves_;
};
