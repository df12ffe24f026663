/*
 * Works out from the save and the catalogue which levels are open, which comes next and what has
 * been collected. The catalogue gives the number of packs and levels, and the save gives the
 * results. Questions about the star pack are split off first, mostly to starPackModel, before the
 * numbered rules apply. Numbered levels open one after another, across pack borders too, and the
 * current level is the one just before the first locked one.
 */
#include "progression/level_packs_model.h"

#include <algorithm>

#include "progression/star_pack_model.h"

namespace VarnFramework::LevelPacks {

namespace {

int NumLevels(const LevelPacksConfig& config, int packID) {
    const LevelPackData* pack = config.GetPack(packID);
    return pack ? pack->NumLevels() : 0;
}

}  // namespace

bool LevelPacksModel::IsLevelUnlocked(int packID, int levelID) {
    if (packID == StarPackData::ID)
        return starPackModel->IsLevelUnlocked(levelID);
    if (packID == 0 && levelID == 0)
        return true;
    if (levelID == 0) {
        // The first level of a pack waits for the last of the previous one: with 20 levels in pack
        // 0, pack 1 opens after level 19. An empty previous pack keeps it shut.
        const int previousLevels = NumLevels(*levelPacksConfig, packID - 1);
        return previousLevels > 0 && IsLevelCompleted(packID - 1, previousLevels - 1);
    }
    return NumLevels(*levelPacksConfig, packID) > 0 && IsLevelCompleted(packID, levelID - 1);
}

bool LevelPacksModel::IsLevelCompleted(int packID, int levelID) {
    if (packID == StarPackData::ID)
        return starPackModel->IsLevelCompleted(levelID);
    return save.GetPack(packID).GetLevel(levelID).IsCompleted();
}

// Walks the catalogue's packs rather than only those the save holds: a pack is written to the
// save only once one of its levels is won, and a player who has just finished a pack belongs on
// the next one.
int LevelPacksModel::CurrentPack() {
    const int numPacks = levelPacksConfig->NumPacks();
    for (int p = 0; p < numPacks; ++p) {
        if (!IsPackUnlocked(p))
            return std::max(0, p - 1);
    }
    return std::max(0, numPacks - 1);
}

int LevelPacksModel::CurrentLevel(int packID) {
    if (packID == StarPackData::ID)
        return starPackModel->CurrentLevel();
    const int count = NumLevels(*levelPacksConfig, packID);
    for (int l = 0; l < count; ++l) {
        if (!IsLevelUnlocked(packID, l))
            return std::max(0, l - 1);
    }
    // No level was locked, so the last one is current; a pack without levels gives -1, which
    // CurrentLevel() without arguments turns into nullopt.
    return count - 1;
}

std::optional<LevelPacksModel::Level> LevelPacksModel::CurrentLevel() {
    const int pack = CurrentPack();
    const int level = CurrentLevel(pack);
    if (pack < 0 || level < 0 || pack >= levelPacksConfig->NumPacks() ||
        level >= NumLevels(*levelPacksConfig, pack))
        return std::nullopt;
    return Level{pack, level};
}

std::optional<LevelPacksModel::Level> LevelPacksModel::NextLevel(int packID, int levelID) {
    int level = levelID + 1;
    if (packID == StarPackData::ID) {
        // A star level past the catalogue counts as locked, whatever its threshold.
        if (level >= NumLevels(*levelPacksConfig, packID) || !starPackModel->IsLevelUnlocked(level))
            return CurrentLevel();
        return Level{packID, level};
    }
    // A loop and not a single step, so that empty packs are passed over: after the last level of
    // pack 0, with pack 1 empty, the answer is level 0 of pack 2 if that has levels. Whether it is
    // unlocked is not asked.
    while (level >= NumLevels(*levelPacksConfig, packID)) {
        ++packID;
        level = 0;
        if (packID >= levelPacksConfig->NumPacks())
            return std::nullopt;
    }
    return Level{packID, level};
}

int LevelPacksModel::SetLevelCompleted(int packID, int levelID, int stars) {
    if (packID == StarPackData::ID) {
        starPackModel->SetLevelCompleted(levelID);
        return 0;
    }
    LevelSaveData& entry = save.GetPack(packID).GetLevel(levelID);
    const int old = entry.stars;
    // Keeps the best result: 3 stars after 1 returns 2, and a later 2 changes nothing and returns
    // 0.
    entry.stars = std::max(old, stars);
    Save();
    OnRefresh.Raise(packID, levelID);
    return entry.stars - old;
}

int LevelPacksModel::NumCompletedLevels(int packID) {
    if (packID == StarPackData::ID)
        return starPackModel->NumCompletedLevels();
    const auto& levels = save.GetPack(packID).levels;
    // Counts the unbroken run from level 0: with levels 0, 1 and 3 completed the answer is 2.
    const auto firstOpen = std::find_if(levels.begin(), levels.end(),
                                        [](const LevelSaveData& l) { return !l.IsCompleted(); });
    return static_cast<int>(firstOpen - levels.begin());
}

int LevelPacksModel::NumCompletedLevels() {
    int total = 0;
    for (int p = 0; p < static_cast<int>(save.packs.size()); ++p) {
        const int completed = NumCompletedLevels(p);
        // A pack whose first level is not completed ends the sum, even if later packs have
        // results.
        if (completed == 0)
            break;
        total += completed;
    }
    return total;
}

int LevelPacksModel::NumCollectedStars(int packID, int levelID) {
    if (packID == StarPackData::ID)
        return 0;
    return std::max(0, save.GetPack(packID).GetLevel(levelID).stars);
}

int LevelPacksModel::NumCollectedStars(int packID) {
    if (packID == StarPackData::ID)
        return 0;
    int stars = 0;
    for (const LevelSaveData& level : save.GetPack(packID).levels)
        stars += std::max(0, level.stars);
    return stars;
}

int LevelPacksModel::NumCollectedStars() {
    int stars = 0;
    for (int p = 0; p < static_cast<int>(save.packs.size()); ++p)
        stars += NumCollectedStars(p);
    return stars;
}

}  // namespace VarnFramework::LevelPacks
