// SeedSearch: the search for the seed of one level number. The seeds tried for level number n with
// a set whose maxSeedPerLevel is m are n * m, n * m + 1, ..., n * m + m - 1 (32-bit arithmetic
// with wrap-around), in that order; the first one the generator accepts is the level's seed.
//
// The search makes one generation attempt per Step, so that a frame loop can spread it over
// frames; a tool simply steps it in a loop. It re-initializes the generator it is given with its
// set when it starts, and the caller must not use that generator for anything else until the
// search has ended. It keeps its own copy of the set.
#pragma once

#include <cstdint>
#include <memory>

#include "core/level_model.h"
#include "generation/level_generator.h"
#include "generation/level_generator_parameters.h"

class SeedSearch {
  public:
    SeedSearch(LevelGenerator& generator, const LevelGeneratorParameters& parameters,
               int32_t levelNumber);

    // The i-th seed of level number n's block: i + n * m with wrap-around.
    static int32_t SeedFor(int32_t levelNumber, int32_t maxSeedPerLevel, int32_t iteration);

    // One attempt. True once a level has been found (and for every later call). Throws
    // std::runtime_error("Seed per level count exceeded!") when the block is used up.
    bool Step();

    bool Found() const { return found; }
    int32_t LevelNumber() const { return levelNumber; }
    // Meaningful once found.
    int32_t Seed() const { return seed; }
    // Attempts made so far (the found seed's attempt included).
    int Iterations() const { return iteration; }
    const LevelGeneratorParameters& Parameters() const { return parameters; }
    // The found level; null before it is found or once taken.
    std::unique_ptr<LevelModel>& Level() { return level; }

  private:
    LevelGenerator& generator;
    const LevelGeneratorParameters parameters;
    const int32_t levelNumber;
    int iteration = 0;
    int32_t seed = 0;
    bool found = false;
    std::unique_ptr<LevelModel> level;
};
