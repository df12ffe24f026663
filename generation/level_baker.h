// LevelBaker fills a pack of the catalogue with seeded levels: every missing entry from 0 up to
// fillUpTo gets the first seed of its level number's block that the generator accepts with the
// chosen set. A level's number is its index counted over all packs (the levels of every earlier
// pack plus its index in its own pack; the star pack counts after every numbered pack), so the
// seeds do not depend on how the bake is split up.
//
// The searches are independent, and so are the attempts within one block, so Bake spreads chunks
// of every block over `jobs` threads, each with its own generator and random source; a block's
// outcome is its lowest accepted (or failing) attempt, so the catalogue is the same for any
// number of jobs. Bake changes
// only the catalogue in memory; writing it out is the caller's business.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generation/level_generator_parameters.h"
#include "progression/level_pack_data.h"

// Most levels a bake grows a pack to: far more than players get through, few enough that a slip
// of the keyboard cannot make the bake fill the memory with empty entries.
inline constexpr int MAX_PACK_LEVELS = 10000;

struct BakeProgress {
    int done = 0;
    int total = 0;
    double elapsedSeconds = 0;
};

struct BakeResult {
    int baked = 0;
    // One line per level whose block held no accepted seed.
    std::vector<std::string> failures;
};

class LevelBaker {
  public:
    LevelBaker(LevelPackCatalogue& levelPacksConfig,
               const std::vector<LevelGeneratorParameters>& generatorParameters)
        : levelPacksConfig(levelPacksConfig), generatorParameters(generatorParameters) {}

    // Fills the missing levels; throws std::invalid_argument for an unknown pack or set id and
    // for an enlarging fillUpTo of MAX_PACK_LEVELS or more (nothing is changed then). Logs
    // "[LevelBaker] Bake complete." when every level up to the target has a record.
    BakeResult Bake();

    int generatorParametersID = 0;
    int levelPackID = 0;
    int fillUpTo = 0;
    // Lets fillUpTo reach past the pack's current number of levels.
    bool enlargePackSize = false;
    // Threads to search on; never more than there are levels to search, and when the system
    // starts fewer, the bake goes on with those (or on the calling thread).
    int jobs = 1;
    // Called from the thread that runs Bake, about five times a second and after the last level.
    std::function<void(const BakeProgress&)> progress;

    // Last index of the current bake.
    int targetMaxID = -1;
    // Levels of the packs before levelPackID.
    int levelCountInPreviousPacks = 0;

  private:
    LevelPackCatalogue& levelPacksConfig;
    const std::vector<LevelGeneratorParameters>& generatorParameters;
};
