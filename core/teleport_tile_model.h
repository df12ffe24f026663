// TeleportTileModel: a tip entering it lands on its twin; both tiles are filled by that step.
#pragma once

#include "core/tile_model.h"

class TeleportTileModel : public TileModel {
  public:
    TeleportTileModel(int id, Point2D position, int targetID)
        : TileModel(TileType::Teleport, id, position), targetID(targetID) {}

    // Id of the twin teleport tile.
    int targetID;

    int parameter1() const override { return targetID; }
};
