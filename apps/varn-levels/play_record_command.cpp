// replay: plays a play record back on the rules alone and prints how it ends; share: prints a
// record as its share code.
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "apps/varn-levels/command.h"
#include "apps/varn-levels/generation_commands.h"
#include "apps/varn-levels/level_input.h"
#include "core/content_folder.h"
#include "core/level_factory.h"
#include "core/play_record.h"
#include "generation/level_generator_parameters.h"

namespace {

using Json = nlohmann::ordered_json;

// A record file, "-" for standard input, or a share code (VR1...).
PlayRecord ReadRecordArgument(const std::string& argument, std::istream& in) {
    // The prefix decides before the file system is asked, so a file whose name begins this way
    // needs a path such as ./VR.json. Errors from decoding pass through to the caller, which turns
    // PlayRecordError into LevelInputError.
    if (argument.starts_with("VR") || argument.starts_with("VL"))
        return DecodeShareCode(argument);
    std::ostringstream text;
    if (argument == "-") {
        text << in.rdbuf();
    } else {
        std::ifstream file(argument, std::ios::binary);
        if (!file)
            throw LevelInputError(argument + ": cannot open the file");
        text << file.rdbuf();
    }
    try {
        return ParsePlayRecord(text.str());
    } catch (const PlayRecordError& e) {
        // The parser sees only text, so the name of the source is added here.
        throw LevelInputError((argument == "-" ? "standard input" : argument) + ": " + e.what());
    }
}

// Generates the level again from its seed and parameter set. The set is checked first, so that an
// unknown id and a seed that yields no level give different messages.
std::unique_ptr<LevelModel> Seeded(std::int32_t seed, int parametersID) {
    LevelGeneratorWrapper wrapper(LoadLevelGeneratorParameterSets(DefaultParameterSetFolder()));
    if (!wrapper.HasParameters(parametersID))
        throw LevelInputError("the record's level: no parameter set with id " +
                              std::to_string(parametersID));
    auto level = wrapper.GeneratePrebakedLevel(seed, parametersID);
    if (!level)
        throw LevelInputError("the record's level: seed " + std::to_string(seed) +
                              " gives no level with set " + std::to_string(parametersID));
    return level;
}

// The level the record names, built as the game builds it.
std::unique_ptr<LevelModel> RecordLevel(const PlayRecordLevel& level) {
    // The three ways to name a level are tried in turn: a stored grid, then a seed with a
    // parameter set, then a catalogue entry. The last is dereferenced without a test, so a record
    // with neither of the first two must carry it.
    if (level.grid)
        return LevelFactory::CreateLevelModel(*level.grid);
    if (level.seeded)
        return Seeded(level.seeded->first, level.seeded->second);
    const LevelPackCatalogue catalogue =
        ReadLevelPackCatalogue(ContentFolder() / "levels" / "catalogue.json");
    const auto [pack, id] = *level.catalogue;
    const LevelPackEntry* entry = catalogue.GetLevel(pack, id);
    if (!entry)
        throw LevelInputError("the record's level: the catalogue has no pack " +
                              std::to_string(pack) + ", level " + std::to_string(id));
    LevelGeneratorWrapper wrapper(LoadLevelGeneratorParameterSets(DefaultParameterSetFolder()));
    std::string problem;
    // The problem text is read only when no level comes back.
    auto built = BuildCatalogueLevel(*entry, wrapper, problem);
    if (!built)
        throw LevelInputError("the record's level: " + problem);
    return built;
}

}  // namespace

int ReplayCommand(const CommandContext& context) {
    if (context.args.size() != 1)
        throw UsageError("a play record is needed: a file, '-' or a code");
    PlayRecord record;
    try {
        // A share code can fail with PlayRecordError; as LevelInputError it reaches main's handler
        // for refused input.
        record = ReadRecordArgument(context.args[0], context.in);
    } catch (const PlayRecordError& e) {
        throw LevelInputError(e.what());
    }
    std::unique_ptr<LevelModel> level;
    try {
        // LevelInputError is rethrown untouched because its text already says "the record's
        // level". Other runtime errors, for instance from loading the catalogue, get that prefix
        // here.
        level = RecordLevel(record.level);
    } catch (const LevelInputError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw LevelInputError(std::string("the record's level: ") + e.what());
    }
    GameplayModel rules(*level);
    // The rules must be initialized before the operations are replayed on them.
    rules.Initialize();
    const ReplayOutcome outcome = ReplayOnRules(rules, record.operations);
    Json result;
    result["version"] = record.version;
    result["operations"] = record.operations.size();
    result["applied"] = outcome.applied;
    result["won"] = outcome.won;
    result["stars"] = {outcome.stars, outcome.totalStars};
    // Null means that the replay met no refusal; otherwise this is the zero-based index of the
    // refused operation.
    result["divergedAt"] = outcome.divergedAt ? Json(*outcome.divergedAt) : Json(nullptr);
    // The record is written out as JSON again to show the refused operation in the record's own
    // notation, picked by that index.
    if (outcome.divergedAt)
        result["refused"] = WritePlayRecord(record)["operations"][*outcome.divergedAt];
    context.out << result.dump() << "\n";
    // Only a refusal fails the command; a replay that runs through without winning still returns
    // EXIT_OK.
    return outcome.divergedAt ? EXIT_REFUSED : EXIT_OK;
}

int ShareCommand(const CommandContext& context) {
    if (context.args.size() != 1)
        throw UsageError("a play record or level record file (or '-') is needed");
    // Only a name ending in .json is probed for a level record. The probe uses a stream of its
    // own, and the file is opened again afterwards for the real reading.
    if (context.args[0] != "-" && context.args[0].ends_with(".json")) {
        // A level record alone gets a level code.
        std::ifstream file(context.args[0]);
        // With exceptions off, malformed or unreadable input gives a discarded value, which is not
        // an object. Control then falls through to the play record branch, which reports the
        // error.
        const Json json = Json::parse(file, nullptr, false);
        if (json.is_object() && json.contains("serializedTiles")) {
            context.out << EncodeLevelCode({.grid = ReadLevelArgument(context.args[0], context.in)})
                        << "\n";
            return EXIT_OK;
        }
    }
    try {
        context.out << EncodePlayRecordCode(ReadRecordArgument(context.args[0], context.in))
                    << "\n";
    } catch (const PlayRecordError& e) {
        throw LevelInputError(e.what());
    }
    return EXIT_OK;
}
