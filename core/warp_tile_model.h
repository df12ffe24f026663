// WarpTileModel: stepping off it in its warp direction carries the tip across the board to the
// paired warp tile (usually on the opposite edge).
#pragma once

#include "core/tile_model.h"

class WarpTileModel : public TileModel {
  public:
    WarpTileModel(int id, Point2D position, int targetID, Point2D warpDirection)
        : TileModel(TileType::Warp, id, position),
          targetID(targetID),
          warpDirection(warpDirection) {}

    // Id of the paired warp tile.
    int targetID;
    // The step that leaves this tile through the warp; N, E, S or W.
    Point2D warpDirection;

    int parameter1() const override { return targetID; }
    // The warp direction as a DirectionTetra number; throws when it is not N, E, S or W.
    int parameter2() const override { return static_cast<int>(warpDirection.ToDirection()); }
};

// Whether stepping from `tile` in `direction` leaves through a warp (its partner may still be
// taken).
inline bool LeavesThroughWarp(const TileModel& tile, TileModel::Point2D direction) {
    return tile.tileType == TileType::Warp &&
           static_cast<const WarpTileModel&>(tile).warpDirection == direction;
}
