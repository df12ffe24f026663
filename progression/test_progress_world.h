// For tests: a context with the progress models over a small made-up catalogue, an in-memory
// preference store and an engine stepped at 60 frames per second (saves are written a second
// after they are asked for). Pack sizes, each level's stars and the star pack's thresholds are
// the test's own.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/injection_container.h"
#include "framework/preferences.h"
#include "framework/test_world.h"
#include "progression/level_packs_model.h"
#include "progression/star_pack_model.h"

namespace VarnFramework::LevelPacks {

struct TestCatalogue {
    // One list per numbered pack: the stars each of its levels offers.
    std::vector<std::vector<int>> packs;
    std::vector<int> starsToUnlock;
    int starLevels = 0;
};

inline LevelPackEntry TestLevel(int stars, bool tutorial = false) {
    BakedLevelConfig record;
    record.stars = stars;
    record.isTutorial = tutorial;
    return {.record = record, .file = {}};
}

class TestProgressWorld {
  public:
    explicit TestProgressWorld(const TestCatalogue& catalogue) {
        for (const std::vector<int>& stars : catalogue.packs) {
            LevelPackData pack;
            for (int s : stars)
                pack.SetLevel(pack.NumLevels(), TestLevel(s));
            config.levelPacks.push_back(pack);
        }
        config.starPack.starsToUnlock = catalogue.starsToUnlock;
        for (int i = 0; i < catalogue.starLevels; ++i)
            config.starPack.SetLevel(i, TestLevel(1));
        container.BindValue(container);
        container.BindValue(config);
        container.Bind<LevelPacksModel>();
        container.Bind<StarPackModel>();
    }

    LevelPacksModel& Packs() { return container.GetInstance<LevelPacksModel>(); }
    StarPackModel& StarPack() { return container.GetInstance<StarPackModel>(); }
    // What the store itself holds under `key`.
    std::string Stored(const std::string& key) { return Storage::Preferences().GetString(key, ""); }

    // First made, last gone: the models write their pending saves into it as they go.
    Storage::ScopedPreferences preferences;
    TestWorld world;
    LevelPacksConfig config;
    Context::InjectionContainer container;
};

}  // namespace VarnFramework::LevelPacks
