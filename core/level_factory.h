// LevelFactory: turns a stored grid into a live level and back. The live level starts empty:
// nothing is filled until a GameplayModel is initialised on it. Fill state is never stored.
#pragma once

#include <memory>

#include "core/level_model.h"
#include "core/serialized_level_model.h"

namespace LevelFactory {

// An empty level of that size: holes only.
std::unique_ptr<LevelModel> CreateLevelModel(VarnFramework::Utils::Math::Point2D size);
// Tiles, then tips, then stored steps, each in list order. A source stored with colour 0 (as the
// generator leaves it) takes the colour of the tip standing on it. Throws std::runtime_error
// "Already occupied!" or "Already existent!" for a record that breaks the board's invariants;
// records read through LevelRecord have been checked before.
std::unique_ptr<LevelModel> CreateLevelModel(const SerializedLevelModel& record);
// A new record of the level's size, tiles x then y, tips in their order, hints tip by tip; id,
// stars and isTutorial keep their defaults.
SerializedLevelModel SerializeLevelModel(const LevelModel& levelModel);

}  // namespace LevelFactory
