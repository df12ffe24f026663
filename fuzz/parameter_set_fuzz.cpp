// Generator parameter sets: refused with a std::runtime_error naming the field, or accepted; an
// accepted set on a small board then makes generation attempts without a throw.
#include <stdexcept>

#include "core/json_text.h"
#include "fuzz/fuzz_support.h"
#include "generation/level_generator.h"
#include "generation/level_generator_parameters.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelGeneratorParameters parameters;
    try {
        parameters = ParseLevelGeneratorParameters(
            ParseJsonText<nlohmann::json>(FuzzText(data, size)), "fuzz.json");
    } catch (const std::runtime_error&) {
        return 0;
    }
    // Large boards take long per attempt; the small ones reach the same code.
    if (parameters.maxYSize > 6 || parameters.maxPathLength > 40)
        return 0;
    LevelGenerator generator;
    generator.Initialize(parameters);
    for (int32_t seed = 0; seed < 3; ++seed)
        generator.Generate(seed);
    return 0;
}
