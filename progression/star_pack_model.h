// StarPackModel: which levels of the star pack (id 666) are completed, stored under
// "StarPack.Save", and how far the player is from the next one. Star level i unlocks once the
// numbered packs hold at least starsToUnlock[i] stars; completing a star level gives no stars.
// OnRefresh(levelID) follows each recorded completion.
//
// One instance, made and injected by the context, living for the whole run.
#pragma once

#include "core/callback.h"
#include "framework/injection_container.h"
#include "framework/json_save.h"
#include "progression/level_packs_config.h"
#include "progression/level_packs_save.h"

namespace VarnFramework::LevelPacks {

class LevelPacksModel;

class StarPackModel final : public Storage::JSONSave<LevelPackSaveData>,
                            public Context::Injectable {
  public:
    static constexpr const char* SAVE_KEY = "StarPack.Save";

    StarPackModel() : JSONSave(SAVE_KEY) {}

    bool IsLevelUnlocked(int levelID);
    bool IsLevelCompleted(int levelID) { return save.GetLevel(levelID).IsCompleted(); }
    void SetLevelCompleted(int levelID);

    // The first unlocked, uncompleted level whose successor is still locked; -1 when none.
    int CurrentLevel();
    // Completed levels anywhere in the pack.
    int NumCompletedLevels() const;

    // The span of stars between the last unlock and the next one, and how much of it is
    // collected; both 0 once every level is unlocked.
    int TotalStarsToNextLevel();
    int CurrentStarsToNextLevel();

    Callback<int> OnRefresh;

  private:
    // The first locked level; -1 when every level of the catalogue's star pack is unlocked.
    int FirstLockedLevel();
    int StarsToUnlock(int levelID) const;

    Context::Inject<LevelPacksConfig> levelPacksConfig{this};
    Context::Inject<LevelPacksModel> levelPacksModel{this};
};

}  // namespace VarnFramework::LevelPacks

// Injected fields need the whole class of what they hold.
#include "progression/level_packs_model.h"  // IWYU pragma: export
