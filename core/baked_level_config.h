// BakedLevelConfig: a generated level, stored as the seed and parameter set from which the
// generator rebuilds the same board every time.
#pragma once

#include "core/level_config.h"

struct BakedLevelConfig : LevelConfig {
    int seed = 0;
    // Index of the generator parameter set.
    int parametersID = 0;

    template <class V>
    void Fields(V& v) {
        LevelConfig::Fields(v);
        v("seed", seed);
        v("parametersID", parametersID);
    }
};
