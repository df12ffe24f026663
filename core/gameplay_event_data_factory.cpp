/*
 * Builds step records and translates their tile and tip pointers to ids and back. Where a pointer
 * is null the stored id is -1, and loading turns that back into null. The layer and warp marks are
 * not written out, so only the warp mark is worked out again on loading.
 */
#include "core/gameplay_event_data_factory.h"

#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace GameplayEventDataFactory {

namespace {

TileModel* TileOrNull(const LevelModel& level, int id) {
    return id == -1 ? nullptr : level.GetTile(id);
}

int IdOrNone(const TileModel* tile) {
    return tile ? tile->id : -1;
}

}  // namespace

// Leaves `warp` false; HandlePlayerMove and UndoLast set it on the returned record.
GameplayEventData CreateGameplayEventData(TipModel* tip, TileModel* source, Point2D direction,
                                          TileModel* destination, TileModel* secondaryDestination,
                                          bool layer2) {
    return {tip, source, direction, destination, secondaryDestination, layer2};
}

// Comparing the partner's id matters: a step out of a warp whose partner was taken goes to the
// ordinary neighbour instead, and such a step must not be marked as a warp.
GameplayEventData CreateGameplayEventData(const SerializedGameplayEventData& serializedData,
                                          const LevelModel& levelModel) {
    GameplayEventData data{levelModel.GetTip(serializedData.tipID),
                           TileOrNull(levelModel, serializedData.sourceID),
                           serializedData.direction,
                           TileOrNull(levelModel, serializedData.destinationID),
                           TileOrNull(levelModel, serializedData.secondaryDestinationID),
                           false};
    // As the rules decide it: out through the source's warp, onto its partner.
    data.warp = data.source && data.destination &&
                LeavesThroughWarp(*data.source, data.direction) &&
                static_cast<const WarpTileModel&>(*data.source).targetID == data.destination->id;
    return data;
}

SerializedGameplayEventData SerializeGameplayEventData(const GameplayEventData& data) {
    return {data.tip ? data.tip->id : -1,
            IdOrNone(data.source),
            data.direction,
            IdOrNone(data.destination),
            IdOrNone(data.secondaryDestination),
            1.0f};
}

}  // namespace GameplayEventDataFactory
