/*
 * Runs the generator from the command line, either once for a given seed or as a search through a
 * level number's seeds. Both commands load their parameters through the same helper, which turns
 * load failures into LevelInputError for the caller. A generator that finds nothing is reported on
 * the error stream with EXIT_REFUSED instead. A seed printed by the search can be given to the
 * generate command to rebuild the level.
 */
#include "apps/varn-levels/generation_commands.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "apps/varn-levels/command_options.h"
#include "apps/varn-levels/level_input.h"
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

LevelGeneratorParameters ReadParameters(const std::string& file) {
    try {
        return LoadLevelGeneratorParameters(file);
    } catch (const std::runtime_error& error) {
        throw LevelInputError(error.what());
    }
}

}  // namespace

int GenerateCommand(const CommandContext& context) {
    const CommandOptions options(context.args, {"--params", "--seed", "--format"});
    const std::string format = options.Text("--format", "json");
    if (format != "json" && format != "text" && format != "svg")
        throw UsageError("--format: expected json, text or svg, got '" + format + "'");
    const LevelGeneratorParameters parameters = ReadParameters(options.Text("--params"));
    LevelGenerator generator;
    generator.Initialize(parameters);
    // One attempt with exactly this seed; a null result means the level was refused, and no other
    // seed is tried.
    const std::unique_ptr<LevelModel> level = generator.Generate(options.Int("--seed"));
    if (!level) {
        context.err << "rejected\n";
        return EXIT_REFUSED;
    }
    if (format == "json")
        context.out << WriteLevelRecord(LevelRecord(*level)).dump(2) << "\n";
    else if (format == "text")
        context.out << LevelText(*level);
    else
        context.out << LevelSvg(*level);
    return EXIT_OK;
}

int SearchCommand(const CommandContext& context) {
    const CommandOptions options(context.args, {"--params", "--level"});
    const LevelGeneratorParameters parameters = ReadParameters(options.Text("--params"));
    const int32_t levelNumber = options.Int("--level");
    LevelGeneratorWrapper wrapper({parameters});
    int32_t seed = 0;
    // SeedFound is shared by the whole class and the callback holds a reference to the local
    // `seed`, so it has to be removed before this function returns, on the failure path as well.
    const CallbackToken token =
        LevelGeneratorWrapper::SeedFound.Add([&](int, int found, int) { seed = found; });
    // Starts at 1 because GenerateLevel makes the first attempt itself. A search that needs two
    // more calls of Step ends with 3.
    int iterations = 1;
    try {
        wrapper.GenerateLevel(levelNumber, parameters.id);
        for (; wrapper.IsSearching(); ++iterations)
            wrapper.Step();
    } catch (const std::runtime_error& error) {
        LevelGeneratorWrapper::SeedFound.Remove(token);
        context.err << error.what() << "\n";
        return EXIT_REFUSED;
    }
    LevelGeneratorWrapper::SeedFound.Remove(token);
    const nlohmann::ordered_json found = {
        {"level", levelNumber}, {"seed", seed}, {"iterations", iterations}};
    context.out << found.dump() << "\n";
    return EXIT_OK;
}
