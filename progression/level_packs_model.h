// LevelPacksModel: the player's progress through the numbered packs, stored under
// "LevelPacks.Save", and the rules that answer from it: is a level unlocked or completed, which
// level is current, which comes next, how many levels and stars are collected. Wins are recorded
// here (a replay never lowers a level's best), and OnRefresh(packID, levelID) follows each.
//
// The packs form one chain: (0, 0) is always open, every other level opens when the one before
// it is completed, and a pack's first level when the previous pack's last level is. Star-pack
// questions (pack 666) are passed to the StarPackModel.
//
// One instance, made and injected by the context, living for the whole run. Pack ids given to the
// operations must be a numbered pack of the catalogue or 666; level ids must be 0 or more.
#pragma once

#include <optional>

#include "core/callback.h"
#include "framework/injection_container.h"
#include "framework/json_save.h"
#include "progression/level_packs_config.h"
#include "progression/level_packs_save.h"
#include "progression/level_utils.h"

namespace VarnFramework::LevelPacks {

class StarPackModel;

class LevelPacksModel final : public Storage::JSONSave<LevelPacksSave>, public Context::Injectable {
  public:
    using Level = LevelUtils::Level;

    static constexpr const char* SAVE_KEY = "LevelPacks.Save";

    LevelPacksModel() : JSONSave(SAVE_KEY) {}

    const LevelPacksConfig& Config() const { return *levelPacksConfig; }
    StarPackModel& StarPack() const { return *starPackModel; }

    bool IsLevelUnlocked(int packID, int levelID);
    bool IsPackUnlocked(int packID) { return IsLevelUnlocked(packID, 0); }
    bool IsLevelCompleted(int packID, int levelID);

    int CurrentPack();
    // The star pack's current level for 666; -1 for an empty pack.
    int CurrentLevel(int packID);
    // None when the current pack or level is not in the catalogue.
    std::optional<Level> CurrentLevel();

    // The level after this one: the next of its pack, else the first of the next pack, none after
    // the last level of the game. For a star level, the next star level when it is unlocked,
    // otherwise the current numbered-pack level.
    std::optional<Level> NextLevel(int packID, int levelID);
    std::optional<Level> NextLevel(const Level& level) {
        return NextLevel(level.first(), level.second());
    }

    // Records a win with `stars` collected: stores the best of old and new and gives by how much
    // it rose (-1 counts as the old value of an uncompleted level). 0 for a star level.
    int SetLevelCompleted(int packID, int levelID, int stars);

    // Completed levels at the start of the pack (up to its first uncompleted one).
    int NumCompletedLevels(int packID);
    // Summed over the packs the save holds, up to the first with none.
    int NumCompletedLevels();
    int NumCollectedStars(int packID, int levelID);
    int NumCollectedStars(int packID);
    // Stars of the numbered packs: what unlocks star levels.
    int NumCollectedStars();

    Callback<int, int> OnRefresh;

  private:
    Context::Inject<LevelPacksConfig> levelPacksConfig{this};
    Context::Inject<StarPackModel> starPackModel{this};
};

}  // namespace VarnFramework::LevelPacks

// Injected fields need the whole class of what they hold.
#include "progression/star_pack_model.h"  // IWYU pragma: export
