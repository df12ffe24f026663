// LevelGeneratorWrapper: the generation driver. It owns the game's one LevelGenerator and the list
// of parameter sets, and offers two ways to get a level: rebuild a baked level at once from
// (seed, set id), or search the seed of a level number, one attempt per Step, reporting the find
// through LevelGenerationComplete and then SeedFound.
//
// Only one generation may run at a time: every call re-initializes the shared generator, so
// rebuilding a baked level or starting a search while a search runs would change the running
// search's set. Main thread only; the callbacks are shared by every wrapper and outlive it, and
// their listeners remove themselves when done.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/callback.h"
#include "core/level_model.h"
#include "generation/level_generator.h"
#include "generation/level_generator_parameters.h"
#include "generation/seed_search.h"

class LevelGeneratorWrapper {
  public:
    // (level, seed): raised for every successful search, before SeedFound. The level stays
    // valid during the raise; afterwards TakeFoundLevel hands it over.
    static Callback<LevelModel&, int> LevelGenerationComplete;
    // (parametersID, seed, starCount): raised for every successful search.
    static Callback<int, int, int> SeedFound;

    // Requires at least one set.
    explicit LevelGeneratorWrapper(std::vector<LevelGeneratorParameters> generatorParameters,
                                   GenerationClock clock = SystemClockMilliseconds);

    // The first set with this id; the first set of the list when none matches.
    const LevelGeneratorParameters& GetParameters(int id) const;
    // Whether some set has this id (GetParameters falls back silently; checks need to know).
    bool HasParameters(int id) const;

    // Rebuilds a baked level: null when the seed gives no level with that set.
    std::unique_ptr<LevelModel> GeneratePrebakedLevel(int32_t seed, int parametersID);

    // Starts the seed search for levelNumber and makes its first attempt at once; further
    // attempts come with Step. Replaces a search that is still running.
    void GenerateLevel(int32_t levelNumber, int parametersID);
    // One attempt of the running search; nothing when none runs. On success it logs, raises the
    // callbacks and ends the search. When the block is used up the search ends and
    // std::runtime_error("Seed per level count exceeded!") is thrown.
    void Step();
    bool IsSearching() const { return search != nullptr; }
    // The level of the last successful search, once.
    std::unique_ptr<LevelModel> TakeFoundLevel() { return std::move(foundLevel); }

    const std::vector<LevelGeneratorParameters> generatorParameters;

  private:
    LevelGenerator levelGenerator;
    std::unique_ptr<SeedSearch> search;
    std::unique_ptr<LevelModel> foundLevel;
};
