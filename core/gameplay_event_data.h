// GameplayEventData: one step a tip took, or one step taken back, as the rules model reports it to
// the board. For a step, source is the tile left and destination the tile entered (the paired warp
// tile for a warp, the entry teleport tile for a teleport, whose twin is secondaryDestination).
// For an undo event, source is the tile the tip leaves, destination the tile it returns to, and
// for an undone teleport secondaryDestination is where it finally lands. A non-null
// secondaryDestination marks a teleport; nothing else does. `warp` marks a step through a warp and
// its undo: the tip crosses the board, so source and destination are no neighbours. Views ask the
// record what kind of step it was, never the tiles' positions.
//
// Plain pointers into the level being played; a record lives no longer than its level.
#pragma once

#include "core/point2d.h"
#include "core/tile_model.h"
#include "core/tip_model.h"

struct GameplayEventData {
    TipModel* tip = nullptr;
    TileModel* source = nullptr;
    // The step direction; for an undo event, the opposite of the undone step's.
    VarnFramework::Utils::Math::Point2D direction;
    TileModel* destination = nullptr;
    TileModel* secondaryDestination = nullptr;
    // The step filled, or the undo emptied, layer 2 of a multilayer tile.
    bool layer2 = false;
    // The step went out through a warp tile onto its partner, or the undo took such a step back.
    bool warp = false;

    bool IsTeleport() const { return secondaryDestination != nullptr; }
    bool IsWarp() const { return warp; }
};
