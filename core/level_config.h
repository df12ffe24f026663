// LevelConfig: what every level record carries, whether it stores a whole grid
// (SerializedLevelModel) or a generator seed (BakedLevelConfig).
#pragma once

struct LevelConfig {
    // Stars the level offers; pack and game star totals add these up.
    int stars = 0;
    // Tutorial levels start with the next-step hint shown.
    bool isTutorial = false;

    template <class V>
    void Fields(V& v) {
        v("stars", stars);
        v("isTutorial", isTutorial);
    }

  protected:
    // Only the two kinds of record exist.
    LevelConfig() = default;
    ~LevelConfig() = default;
};
