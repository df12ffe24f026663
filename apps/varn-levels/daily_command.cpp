/*
 * Turns a date and a folder of parameter sets into that day's level and prints it in one of three
 * formats. The options are checked before anything is generated, so a bad format or date ends the
 * command early. The helpers choose the date and load the sets; the command passes both to
 * FindDailyLevel and writes the result.
 */
#include "apps/varn-levels/daily_command.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "apps/varn-levels/command_options.h"
#include "apps/varn-levels/level_input.h"
#include "apps/varn-levels/level_picture.h"
#include "core/level_factory.h"
#include "core/level_record.h"
#include "progression/daily_level.h"

namespace {

std::vector<LevelGeneratorParameters> ReadSets(const CommandOptions& options) {
    try {
        // An empty folder name counts as none given, so the default folder is used.
        const std::string folder = options.Text("--params-dir", "");
        return LoadLevelGeneratorParameterSets(folder.empty() ? DefaultParameterSetFolder()
                                                              : std::filesystem::path(folder));
    } catch (const std::runtime_error& error) {
        throw LevelInputError(error.what());
    }
}

DailyDate ChosenDate(const CommandOptions& options) {
    const std::string text = options.Text("--date", "");
    if (text.empty())
        return LocalDailyDate(std::chrono::system_clock::now());
    const std::optional<DailyDate> date = ParseDailyDate(text);
    if (!date)
        throw UsageError("--date: expected a calendar date as YYYY-MM-DD, got '" + text + "'");
    return *date;
}

std::string Summary(const DailyLevel& daily) {
    return "daily " + FormatDailyDate(daily.date) + ": parameter set " +
           std::to_string(daily.parametersID) + ", level number " +
           std::to_string(daily.levelNumber) + ", seed " + std::to_string(daily.seed);
}

}  // namespace

int DailyCommand(const CommandContext& context) {
    const CommandOptions options(context.args, {"--date", "--format", "--params-dir"});
    const std::string format = options.Text("--format", "json");
    if (format != "json" && format != "text" && format != "svg")
        throw UsageError("--format: expected json, text or svg, got '" + format + "'");
    // Stays outside the try block below: UsageError is also a std::runtime_error and would
    // otherwise end as EXIT_REFUSED instead of reaching the caller.
    const DailyDate date = ChosenDate(options);
    DailyLevel daily;
    try {
        daily = FindDailyLevel(date, ReadSets(options));
    } catch (const LevelInputError&) {
        // Must come before the std::runtime_error handler, its base class, so that unreadable sets
        // reach the caller as an exception while a day that yields no level returns EXIT_REFUSED.
        throw;
    } catch (const std::runtime_error& error) {
        context.err << error.what() << "\n";
        return EXIT_REFUSED;
    }
    if (format == "json") {
        SerializedLevelModel record = LevelFactory::SerializeLevelModel(*daily.level);
        record.stars = static_cast<int>(daily.level->starTiles.size());
        // Ordered JSON keeps insertion order, so "daily" follows the record's own members.
        nlohmann::ordered_json json = WriteLevelRecord(record);
        json["daily"] = {{"date", FormatDailyDate(daily.date)},
                         {"parametersID", daily.parametersID},
                         {"levelNumber", daily.levelNumber},
                         {"seed", daily.seed}};
        context.out << json.dump(2) << "\n";
    } else if (format == "text") {
        context.out << Summary(daily) << "\n" << LevelText(*daily.level);
    } else {
        context.out << LevelSvg(*daily.level);
    }
    return EXIT_OK;
}
