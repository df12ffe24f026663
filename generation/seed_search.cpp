/*
 * Tries a level number's seeds one by one until the generator returns a level. The constructor
 * prepares the generator, and each Step hands it the next candidate from SeedFor. After a success,
 * Step returns early and generates nothing more.
 */
#include "generation/seed_search.h"

#include <stdexcept>

SeedSearch::SeedSearch(LevelGenerator& generator, const LevelGeneratorParameters& parameters,
                       int32_t levelNumber)
    : generator(generator), parameters(parameters), levelNumber(levelNumber) {
    generator.Initialize(parameters);
}

int32_t SeedSearch::SeedFor(int32_t levelNumber, int32_t maxSeedPerLevel, int32_t iteration) {
    // Unsigned arithmetic wraps where signed overflow would be undefined. Level 3 with 1000 seeds
    // at iteration 2 gives 3002.
    const uint32_t product =
        static_cast<uint32_t>(levelNumber) * static_cast<uint32_t>(maxSeedPerLevel);
    return static_cast<int32_t>(static_cast<uint32_t>(iteration) + product);
}

bool SeedSearch::Step() {
    if (found)
        return true;
    if (iteration >= parameters.maxSeedPerLevel)
        throw std::runtime_error("Seed per level count exceeded!");
    const int32_t candidate = SeedFor(levelNumber, parameters.maxSeedPerLevel, iteration);
    // Advancing before the attempt means a rejected seed isn't tried again.
    ++iteration;
    level = generator.Generate(candidate);
    if (!level)
        return false;
    seed = candidate;
    found = true;
    return true;
}
