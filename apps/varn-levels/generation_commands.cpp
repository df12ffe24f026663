#include "apps/varn-levels/generation_commands.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "apps/varn-levels/command_options.h"
#include "apps/varn-levels/level_picture.h"
#include "core/level_factory.h"
#include "core/level_record.h"
#include "generation/level_generator.h"
#include "generation/level_generator_wrapper.h"

namespace {

// The generated level as a stored grid; its stars are the star tiles it holds.
SerializedLevelModel LevelRecord(const LevelModel& level) {
    SerializedLevelModel record = LevelFactory::SerializeLevelModel(level);
    record.stars = static_cast<int>(level.starTiles.size());
    return record;
}

}  // namespace

int GenerateCommand(const std::vector<std::string>& args) {
    const CommandOptions options(args, {"--params", "--seed", "--format"});
    const std::string format = options.Text("--format", "json");
    if (format != "json" && format != "text" && format != "svg")
        throw CommandUsageError("--format: expected json, text or svg, got '" + format + "'");
    const LevelGeneratorParameters parameters =
        LoadLevelGeneratorParameters(options.Text("--params"));
    LevelGenerator generator;
    generator.Initialize(parameters);
    const std::unique_ptr<LevelModel> level = generator.Generate(options.Int("--seed"));
    if (!level) {
        std::cerr << "rejected\n";
        return 1;
    }
    if (format == "json")
        std::cout << WriteLevelRecord(LevelRecord(*level)).dump(2) << "\n";
    else if (format == "text")
        std::cout << LevelText(*level);
    else
        std::cout << LevelSvg(*level);
    return 0;
}

int SearchCommand(const std::vector<std::string>& args) {
    const CommandOptions options(args, {"--params", "--level"});
    const LevelGeneratorParameters parameters =
        LoadLevelGeneratorParameters(options.Text("--params"));
    const int32_t levelNumber = options.Int("--level");
    LevelGeneratorWrapper wrapper({parameters});
    int32_t seed = 0;
    const CallbackToken token =
        LevelGeneratorWrapper::SeedFound.Add([&](int, int found, int) { seed = found; });
    int iterations = 1;
    try {
        wrapper.GenerateLevel(levelNumber, parameters.id);
        for (; wrapper.IsSearching(); ++iterations)
            wrapper.Step();
    } catch (const std::runtime_error& error) {
        LevelGeneratorWrapper::SeedFound.Remove(token);
        std::cerr << error.what() << "\n";
        return 1;
    }
    LevelGeneratorWrapper::SeedFound.Remove(token);
    std::cout << nlohmann::ordered_json{{"level", levelNumber},
                                        {"seed", seed},
                                        {"iterations", iterations}}
                     .dump()
              << "\n";
    return 0;
}
