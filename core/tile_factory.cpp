/*
 * Maps a tile kind to its class and back to a stored record. The record overload unpacks its
 * fields into the main one, so both build tiles by the same rules. Parameters a kind does not use
 * are dropped on creation, and their getters then give 0.
 */
#include "core/tile_factory.h"

#include "core/forced_color_tile_model.h"
#include "core/multilayer_tile_model.h"
#include "core/teleport_tile_model.h"
#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::DirectionTetra;
using VarnFramework::Utils::Math::Point2D;

namespace TileFactory {

std::unique_ptr<TileModel> CreateTileModel(TileType tileType, int id, Point2D position,
                                           int parameter1, int parameter2) {
    switch (tileType) {
        case TileType::Standard:
        case TileType::Star:
            return std::make_unique<TileModel>(tileType, id, position);
        case TileType::Source:
        case TileType::Destination:
        case TileType::ForcedColor:
            return std::make_unique<ForcedColorTileModel>(tileType, id, position, parameter1);
        case TileType::Multilayer:
            return std::make_unique<MultilayerTileModel>(id, position);
        case TileType::Teleport:
            return std::make_unique<TeleportTileModel>(id, position, parameter1);
        case TileType::Warp:
            // The direction number is cast unchecked: 1 becomes E, and an unknown number is left
            // to FromDirection.
            return std::make_unique<WarpTileModel>(
                id, position, parameter1,
                Point2D::FromDirection(static_cast<DirectionTetra>(parameter2)));
        // Numbers outside the enum match no case and reach the same null return.
        case TileType::Empty:
            break;
    }
    return nullptr;
}

std::unique_ptr<TileModel> CreateTileModel(const SerializedTileModel& record,
                                           const LevelModel* /*levelModel*/) {
    return CreateTileModel(record.tileType, record.id, record.position, record.parameter1,
                           record.parameter2);
}

// The virtual getters let each kind supply its own parameters. A warp whose direction has no
// number makes this throw std::runtime_error.
SerializedTileModel SerializeTileModel(const TileModel& tileModel) {
    return {tileModel.position, tileModel.id, tileModel.tileType, tileModel.parameter1(),
            tileModel.parameter2()};
}

}  // namespace TileFactory
