// TileFactory: builds the tile class each kind requires, from its parts or from a stored tile
// record, and turns a tile back into its record. Sources, destinations and forced-colour tiles are
// ForcedColorTileModels; standard and star tiles plain TileModels.
#pragma once

#include <memory>

#include "core/serialized_tile_model.h"
#include "core/tile_model.h"

class LevelModel;

namespace TileFactory {

// A new, empty tile; null for Empty and for any number outside 1-8. A warp's parameter2 is its
// DirectionTetra number; one outside 0-3 gives the direction (0, 0), which no step matches.
std::unique_ptr<TileModel> CreateTileModel(TileType tileType, int id,
                                           VarnFramework::Utils::Math::Point2D position,
                                           int parameter1, int parameter2);
// The same from a record; the level is not consulted.
std::unique_ptr<TileModel> CreateTileModel(const SerializedTileModel& record,
                                           const LevelModel* levelModel = nullptr);
SerializedTileModel SerializeTileModel(const TileModel& tileModel);

}  // namespace TileFactory
