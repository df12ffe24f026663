// GameplayEventDataFactory: builds live step records and converts them to and from the stored
// steps of a level's solution.
#pragma once

#include "core/gameplay_event_data.h"
#include "core/level_model.h"
#include "core/serialized_gameplay_event_data.h"

namespace GameplayEventDataFactory {

GameplayEventData CreateGameplayEventData(TipModel* tip, TileModel* source,
                                          VarnFramework::Utils::Math::Point2D direction,
                                          TileModel* destination, TileModel* secondaryDestination,
                                          bool layer2);
// The live step of a stored one: the tip and tiles looked up by id in the level; an id that
// nothing has gives null, like -1. layer2 is false; warp is read from the source tile.
GameplayEventData CreateGameplayEventData(const SerializedGameplayEventData& serializedData,
                                          const LevelModel& levelModel);
// Ids of the tip and tiles (-1 where absent), the direction, and hintSize 1.
SerializedGameplayEventData SerializeGameplayEventData(const GameplayEventData& data);

}  // namespace GameplayEventDataFactory
