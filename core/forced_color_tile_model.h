// ForcedColorTileModel: a tile that accepts one colour value only. Sources and destinations are
// built as this class too (keeping their own tileType), as are forced-colour tiles.
#pragma once

#include "core/tile_model.h"

class ForcedColorTileModel : public TileModel {
  public:
    ForcedColorTileModel(TileType tileType, int id, Point2D position, int targetValue)
        : TileModel(tileType, id, position), targetValue(targetValue) {}

    // The only colour value the tile accepts. A stored source of colour 0 takes its tip's colour
    // when the level is built.
    int targetValue;

    bool CanFill(int colorValue) const override { return value == 0 && colorValue == targetValue; }
    int parameter1() const override { return targetValue; }
};
