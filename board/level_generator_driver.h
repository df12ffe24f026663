// Runs the generation driver inside the board scene: baked levels are rebuilt at once, and a seed
// search makes one attempt per frame as a routine of this component, so the frame loop keeps
// running while it searches. Results come through LevelGeneratorWrapper's callbacks.
//
// One per board scene; it owns the scene's generator. Only one generation at a time: a new
// search replaces a running one.
#pragma once

#include <memory>
#include <vector>

#include "generation/level_generator_wrapper.h"
#include "platform/scene/component.h"

class LevelGeneratorDriver : public platform::Component {
  public:
    LevelGeneratorDriver(std::vector<LevelGeneratorParameters> parameterSets,
                         GenerationClock clock = SystemClockMilliseconds)
        : wrapper(std::move(parameterSets), std::move(clock)) {}

    std::unique_ptr<LevelModel> GeneratePrebakedLevel(int32_t seed, int parametersID) {
        return wrapper.GeneratePrebakedLevel(seed, parametersID);
    }
    // Starts the search; its first attempt runs now, the others one per frame.
    void GenerateLevel(int32_t levelNumber, int parametersID);
    bool IsSearching() const { return wrapper.IsSearching(); }
    const LevelGeneratorWrapper& generator() const { return wrapper; }

  private:
    platform::Routine Search();

    LevelGeneratorWrapper wrapper;
    platform::RoutineHandle searchRoutine;
};
