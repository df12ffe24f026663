/*
 * Folds the events of the given files into one map from pack and level to the players seen there,
 * then prints a row per level as a table or as JSON. The arguments are checked in full before the
 * first file is opened, so a usage error leaves no half report. The map and the set of seen event
 * ids live for the whole run, which joins one player's events from several files and drops an
 * event repeated in another file. A file that does not open changes the exit status, yet the
 * others are still counted and reported.
 */
#include "apps/varn-levels/analytics_report_command.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "core/json_text.h"
#include "progression/level_utils.h"

namespace {

using Json = nlohmann::ordered_json;

// Both are keyed by player, so repeated starts count once. A win with 0 stars still has its entry,
// which makes the size of bestStars the number of winners; a win adds nothing to started.
struct LevelFigures {
    std::set<std::string> started;
    std::map<std::string, int> bestStars;  // of each player who won
};

// Levels in play order: the numbered packs, then the star pack (id 666).
using Figures = std::map<std::pair<int, int>, LevelFigures>;

// A parameter in either form: the engine's {"type", "value"} or the collector's plain value.
const Json* Value(const Json& parameters, const char* name) {
    // On parameters that are no object, such as [0, 1], find gives end(), so the event merely
    // lacks its ids.
    const auto found = parameters.find(name);
    if (found == parameters.end())
        return nullptr;
    if (found->is_object())
        return found->contains("value") ? &(*found)["value"] : nullptr;
    return &*found;
}

std::optional<int> IntValue(const Json& parameters, const char* name) {
    const Json* value = Value(parameters, name);
    // A number such as 2.0 or a string "2" counts as absent and is not converted.
    if (!value || !value->is_number_integer())
        return std::nullopt;
    return value->get<int>();
}

// The engine's file is one device's: its name, without the ".1" of the moved-aside file.
std::string DevicePlayer(std::string file) {
    // The whole path stays the key: a/analytics.jsonl.1 joins a/analytics.jsonl, while
    // b/analytics.jsonl is another player.
    if (file.ends_with(".1"))
        file.resize(file.size() - 2);
    return file;
}

void Count(const Json& event, const std::string& filePlayer, Figures& figures) {
    // A name of another type (someone else's file, or a damaged one) is no event of ours.
    const auto named = event.find("name");
    if (named == event.end() || !named->is_string())
        return;
    const std::string& name = named->get_ref<const std::string&>();
    if (name != "GameStart" && name != "GameEnd")
        return;
    const Json& parameters = event.contains("parameters") ? event["parameters"] : Json::object();
    const std::optional<int> pack = IntValue(parameters, "packID");
    const std::optional<int> level = IntValue(parameters, "levelID");
    // Ids no catalogue has (negative, or beyond any pack) are someone else's events.
    constexpr int MAX_ID = 100000;
    // Zero is valid for both ids, as the first level of the first pack is 0, 0. The tests for
    // absence come first because the later ones dereference.
    if (!pack || !level || *pack < 0 || *level < 0 || *pack > MAX_ID || *level > MAX_ID)
        return;
    const std::string player = event.contains("installID") && event["installID"].is_string()
                                   ? event["installID"].get<std::string>()
                                   : filePlayer;
    // This creates the level's row, so it must come after the checks; otherwise a rejected event
    // would add an empty row to the report.
    LevelFigures& figuresOfLevel = figures[{*pack, *level}];
    if (name == "GameStart") {
        figuresOfLevel.started.insert(player);
        return;
    }
    // A GameEnd without an integer star count is still a win, with 0 stars.
    const int stars = IntValue(parameters, "stars").value_or(0);
    // An existing entry is left alone by emplace and then raised: stars 1 and 3 give 3 in either
    // order.
    auto [best, fresh] = figuresOfLevel.bestStars.emplace(player, stars);
    if (!fresh)
        best->second = std::max(best->second, stars);
}

// Needs at least one value, since middle - 1 would wrap on none; callers test for that. {0, 2, 3}
// gives 2, {0, 3} gives 1.5.
double Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// One decimal; "-" when nobody won.
std::string MedianText(const std::vector<int>& stars) {
    if (stars.empty())
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", Median(stars));
    return text;
}

}  // namespace

int AnalyticsReportCommand(const CommandContext& context) {
    std::string format = "table";
    std::vector<std::string> files;
    for (size_t i = 0; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        // A --format with nothing after it falls to the next branch and is refused as unknown.
        if (arg == "--format" && i + 1 < context.args.size())
            format = context.args[++i];
        else if (arg.starts_with("--"))
            throw UsageError("unknown option '" + arg + "'");
        else
            files.push_back(arg);
    }
    if (format != "table" && format != "json")
        throw UsageError("unknown format '" + format + "' (table or json)");
    if (files.empty())
        throw UsageError("no event file given");

    Figures figures;
    std::set<std::string> seenIDs;
    int status = EXIT_OK;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            context.err << "analytics: cannot read " << file << "\n";
            status = EXIT_REFUSED;
            continue;
        }
        int skipped = 0;
        for (std::string line; std::getline(in, line);) {
            // A failed parse leaves this null, so the object test below catches broken text and
            // valid JSON of another shape alike.
            Json event;
            try {
                event = ParseJsonText(line);
            } catch (const JsonTextError&) {
            }
            if (!event.is_object()) {
                ++skipped;
                continue;
            }
            // Events without an id are not compared; reading such a file twice changes nothing,
            // because the figures keep one entry per player.
            if (event.contains("id") && !seenIDs.insert(event["id"].dump()).second)
                continue;  // the collector took it twice
            Count(event, DevicePlayer(file), figures);
        }
        if (skipped > 0)
            context.err << "analytics: " << file << ": " << skipped
                        << " unreadable lines skipped\n";
    }

    Json json = Json::array();
    if (format == "table")
        context.out << "level     started  won  median stars\n";
    for (const auto& [level, counted] : figures) {
        std::vector<int> stars;
        for (const auto& [player, best] : counted.bestStars)
            stars.push_back(best);
        const std::string name = LevelUtils::GetLevelName(level.first, level.second);
        if (format == "json") {
            Json row = {{"level", name},
                        {"packID", level.first},
                        {"levelID", level.second},
                        {"started", counted.started.size()},
                        {"won", stars.size()}};
            // With no winner the JSON field is null.
            row["medianStars"] = stars.empty() ? Json() : Json(Median(stars));
            json.push_back(row);
            continue;
        }
        // Padded by letters, not bytes: "★" is three bytes.
        const size_t letters = static_cast<size_t>(std::count_if(
            name.begin(), name.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
        char row[64];
        std::snprintf(row, sizeof row, "  %7zu  %3zu  %12s\n", counted.started.size(), stars.size(),
                      MedianText(stars).c_str());
        // "★-1" has three letters and gets five blanks. The comparison keeps the unsigned
        // subtraction from wrapping on longer names.
        context.out << name << std::string(letters < 8 ? 8 - letters : 0, ' ') << row;
    }
    if (format == "json")
        context.out << json.dump(2) << "\n";
    return status;
}
