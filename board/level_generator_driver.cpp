#include "board/level_generator_driver.h"

#include <stdexcept>

#include "core/log.h"

void LevelGeneratorDriver::GenerateLevel(int32_t levelNumber, int parametersID) {
    StopRoutine(searchRoutine);
    wrapper.GenerateLevel(levelNumber, parametersID);
    searchRoutine = StartRoutine(Search());
}

// GenerateLevel made the first attempt; one more per frame until the search ends.
platform::Routine LevelGeneratorDriver::Search() {
    while (wrapper.IsSearching()) {
        co_await platform::NextFrame();
        try {
            wrapper.Step();
        } catch (const std::runtime_error& error) {
            LogError(std::string("[LevelGenerator] ") + error.what());
        }
    }
}
