/*
 * Finds the neighbour of a level in play order and gives it only when it is unlocked. Forward
 * steps use the model's NextLevel, backward ones the catalogue alone.
 */
#include "progression/level_steps.h"

namespace VarnFramework::LevelPacks {

namespace {

std::optional<LevelUtils::Level> Previous(const LevelPacksConfig& config,
                                          const LevelUtils::Level& level) {
    if (level.second() > 0)
        return LevelUtils::Level{level.first(), level.second() - 1};
    // 666 is no index into the numbered packs, so the walk below must not start from it.
    if (level.first() == StarPackData::ID)
        return std::nullopt;
    // Passes over packs without levels: from (2, 0), with pack 1 empty and two levels in pack 0,
    // it gives (0, 1).
    for (int pack = level.first() - 1; pack >= 0; --pack) {
        if (const int count = config.GetPack(pack)->NumLevels(); count > 0)
            return LevelUtils::Level{pack, count - 1};
    }
    return std::nullopt;
}

}  // namespace

std::optional<LevelUtils::Level> UnlockedStep(LevelPacksModel& model,
                                              const LevelUtils::Level& level, int step) {
    const std::optional<LevelUtils::Level> to =
        step > 0 ? model.NextLevel(level) : Previous(model.Config(), level);
    if (!to || !model.IsLevelUnlocked(to->first(), to->second()))
        return std::nullopt;
    return to;
}

}  // namespace VarnFramework::LevelPacks
