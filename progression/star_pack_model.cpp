/*
 * Answers for the star pack from two sources: the star total of the LevelPacksModel, compared with
 * the catalogue's thresholds, and its own record of completed levels. Unlocking is worked out at
 * each call and not stored, so newly collected stars count at once.
 */
#include "progression/star_pack_model.h"

#include <algorithm>

#include "progression/level_packs_model.h"

namespace VarnFramework::LevelPacks {

bool StarPackModel::IsLevelUnlocked(int levelID) {
    return levelPacksModel->NumCollectedStars() >= StarsToUnlock(levelID);
}

void StarPackModel::SetLevelCompleted(int levelID) {
    // 0 marks the level as completed. It is set before OnRefresh is raised, so listeners already
    // see it.
    save.GetLevel(levelID).stars = 0;
    Save();
    OnRefresh.Raise(levelID);
}

int StarPackModel::CurrentLevel() {
    const int count = levelPacksConfig->starPack.NumLevels();
    for (int i = 0; i < count; ++i) {
        // With 12 stars and thresholds 0, 10 and 25, level 0 is passed over because level 1 is
        // open too, and level 1 is given until it is completed.
        if (IsLevelUnlocked(i) && !IsLevelUnlocked(i + 1) && !IsLevelCompleted(i))
            return i;
    }
    return -1;
}

int StarPackModel::NumCompletedLevels() const {
    return static_cast<int>(std::count_if(save.levels.begin(), save.levels.end(),
                                          [](const LevelSaveData& l) { return l.IsCompleted(); }));
}

int StarPackModel::TotalStarsToNextLevel() {
    const int locked = FirstLockedLevel();
    // With the same numbers level 2 is the first locked one: 25 - 10 = 15.
    return locked < 0 ? 0 : StarsToUnlock(locked) - StarsToUnlock(locked - 1);
}

int StarPackModel::CurrentStarsToNextLevel() {
    const int locked = FirstLockedLevel();
    return locked < 0 ? 0 : levelPacksModel->NumCollectedStars() - StarsToUnlock(locked - 1);
}

// Only levels with a threshold can be next: one without never unlocks, and a span up to "never"
// would be no span to show.
int StarPackModel::FirstLockedLevel() {
    const StarPackData& pack = levelPacksConfig->starPack;
    const int count =
        std::min(pack.NumLevels(), static_cast<int>(pack.starsToUnlock.size()));
    for (int i = 0; i < count; ++i) {
        if (!IsLevelUnlocked(i))
            return i;
    }
    return -1;
}

int StarPackModel::StarsToUnlock(int levelID) const {
    // Below 0 when level 0 itself is locked: its span starts from no stars.
    return levelID < 0 ? 0 : levelPacksConfig->starPack.GetNumStarsToUnlock(levelID);
}

}  // namespace VarnFramework::LevelPacks
