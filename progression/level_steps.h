// The desktop keys' level steps: the level after or before one in play order, for N and P. A key
// never passes a lock: the step is refused when the level it would reach is locked.
#pragma once

#include <optional>

#include "progression/level_packs_model.h"

namespace VarnFramework::LevelPacks {

// The next level (step 1, as LevelPacksModel::NextLevel) or the previous one (step -1: the level
// before in its pack, else the last level of the nearest earlier pack with levels; none before
// star level 0), when it is unlocked; none otherwise.
std::optional<LevelUtils::Level> UnlockedStep(LevelPacksModel& model,
                                              const LevelUtils::Level& level, int step);

}  // namespace VarnFramework::LevelPacks
