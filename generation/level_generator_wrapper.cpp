/*
 * Turns a set id plus a seed, or plus a level number, into a level. Both routes look up the set
 * first; the search route then keeps its state in `search` between Step calls. A hit moves the
 * level from the search to a local, through the callbacks, and finally into `foundLevel`.
 */
#include "generation/level_generator_wrapper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/log.h"

Callback<LevelModel&, int> LevelGeneratorWrapper::LevelGenerationComplete;
Callback<int, int, int> LevelGeneratorWrapper::SeedFound;

LevelGeneratorWrapper::LevelGeneratorWrapper(
    std::vector<LevelGeneratorParameters> generatorParameters, GenerationClock clock)
    : generatorParameters(std::move(generatorParameters)), levelGenerator(std::move(clock)) {
    // `this->` matters: the plain name means the constructor argument, which has already been
    // moved from.
    if (this->generatorParameters.empty())
        throw std::invalid_argument("LevelGeneratorWrapper needs at least one parameter set");
}

const LevelGeneratorParameters& LevelGeneratorWrapper::GetParameters(int id) const {
    for (const LevelGeneratorParameters& parameters : generatorParameters) {
        if (parameters.id == id)
            return parameters;
    }
    // front() needs a non-empty list, which the constructor guarantees and the const member
    // preserves.
    return generatorParameters.front();
}

bool LevelGeneratorWrapper::HasParameters(int id) const {
    return std::any_of(generatorParameters.begin(), generatorParameters.end(),
                       [&](const LevelGeneratorParameters& p) { return p.id == id; });
}

std::unique_ptr<LevelModel> LevelGeneratorWrapper::GeneratePrebakedLevel(int32_t seed,
                                                                         int parametersID) {
    levelGenerator.Initialize(GetParameters(parametersID));
    return levelGenerator.Generate(seed);
}

void LevelGeneratorWrapper::GenerateLevel(int32_t levelNumber, int parametersID) {
    search = std::make_unique<SeedSearch>(levelGenerator, GetParameters(parametersID), levelNumber);
    // This attempt may already succeed or throw, so listeners can run before GenerateLevel
    // returns.
    Step();
}

void LevelGeneratorWrapper::Step() {
    if (!search)
        return;
    bool found = false;
    try {
        found = search->Step();
    } catch (...) {
        // Dropping the failed search makes IsSearching false, and later Step calls do nothing
        // instead of failing again.
        search.reset();
        throw;
    }
    if (!found)
        return;
    // Listeners may start the next search from inside the raise.
    const std::unique_ptr<SeedSearch> done = std::move(search);
    std::unique_ptr<LevelModel> level = std::move(done->Level());
    Log("Level number: " + std::to_string(done->LevelNumber()) + " Iteration count: " +
        std::to_string(done->Iterations()) + " Seed: " + std::to_string(done->Seed()));
    LevelGenerationComplete.Raise(*level, done->Seed());
    SeedFound.Raise(done->Parameters().id, done->Seed(), done->Parameters().starCount);
    foundLevel = std::move(level);
}
