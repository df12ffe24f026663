// rate: the measured difficulty of one level record or of every level of a catalogue, found by
// the tool's own search (generation/level_rater.h), never from the stored solution.
#include <cstdio>
#include <ostream>

#include <nlohmann/json.hpp>

#include "apps/varn-levels/command_options.h"
#include "apps/varn-levels/generation_commands.h"
#include "apps/varn-levels/level_input.h"
#include "core/level_factory.h"
#include "generation/level_rater.h"

namespace {

// An empty name marks a level given as a single file: ToJson then leaves out name, pack and level,
// and PrintTable shows "-". The pack and level numbers count from 0, while the name counts from 1.
struct RatedLevel {
    std::string name;
    int pack = 0;
    int level = 0;
    LevelRating rating;
};

nlohmann::ordered_json ToJson(const RatedLevel& rated) {
    const LevelRating& r = rated.rating;
    nlohmann::ordered_json json;
    if (!rated.name.empty()) {
        json["name"] = rated.name;
        json["pack"] = rated.pack;
        json["level"] = rated.level;
    }
    json["solved"] = r.solved;
    // Scaling before rounding keeps two decimals: 3.14159 becomes 314 and then 3.14. The forced
    // share below keeps three in the same way, so 0.66667 becomes 0.667.
    json["difficulty"] = std::round(r.Difficulty() * 100) / 100;
    json["searchNodes"] = r.searchNodes;
    json["steps"] = r.steps;
    json["forcedSteps"] = r.forcedSteps;
    json["forcedShare"] = std::round(r.ForcedShare() * 1000) / 1000;
    json["branches"] = r.solutionBranches;
    json["colors"] = r.colors;
    json["longestPath"] = r.longestPath;
    json["width"] = r.width;
    json["height"] = r.height;
    return json;
}

// The widths in the format string match the header line, so a changed column has to be changed in
// both.
void PrintTable(std::ostream& out, const std::vector<RatedLevel>& levels) {
    out << "level     difficulty  nodes  steps  forced  branches  colours  longest  size\n";
    for (const RatedLevel& rated : levels) {
        const LevelRating& r = rated.rating;
        char line[160];
        // snprintf cuts off what does not fit and still ends the string, so an overlong row is
        // shortened instead of overrunning the buffer.
        std::snprintf(line, sizeof line,
                      "%-8s  %10.2f  %5lld  %5d  %5.0f%%  %8d  %7d  %7d  %dx%d%s\n",
                      rated.name.empty() ? "-" : rated.name.c_str(), r.Difficulty(),
                      static_cast<long long>(r.searchNodes), r.steps, r.ForcedShare() * 100,
                      r.solutionBranches, r.colors, r.longestPath, r.width, r.height,
                      r.solved ? "" : "  unsolved");
        out << line;
    }
}

// A catalogue or parameter folder that cannot be read ends the run with LevelInputError. A single
// level that cannot be built is reported on err, counted in broken and skipped, so the rest still
// get their ratings.
std::vector<RatedLevel> RateCatalogue(const std::string& file, std::ostream& err, int& broken) {
    LevelPackCatalogue config;
    std::vector<LevelGeneratorParameters> sets;
    try {
        config = ReadLevelPackCatalogue(file);
        sets = LoadLevelGeneratorParameterSets(DefaultParameterSetFolder());
    } catch (const std::runtime_error& error) {
        throw LevelInputError(error.what());
    }
    // The sets are moved into one wrapper that serves all levels; the local vector must not be
    // used after this.
    LevelGeneratorWrapper wrapper(std::move(sets));
    std::vector<RatedLevel> rated;
    auto ratePack = [&](int packID) {
        // The result of GetPack is dereferenced at once, so only ids that the catalogue holds may
        // be passed in.
        const LevelPackData& pack = *config.GetPack(packID);
        const bool star = packID == StarPackData::ID;
        for (int levelID = 0; levelID < pack.NumLevels(); ++levelID) {
            // Pack 0, level 4 is named "1-5"; the first level of the star pack is "star-1".
            const std::string name = (star ? std::string("star") : std::to_string(packID + 1)) +
                                     "-" + std::to_string(levelID + 1);
            std::string problem;
            const auto level = BuildCatalogueLevel(*pack.GetLevel(levelID), wrapper, problem);
            if (!level) {
                err << name << ": " << problem << "\n";
                ++broken;
                continue;
            }
            rated.push_back({name, packID, levelID, RateLevel(*level)});
        }
    };
    for (int packID = 0; packID < config.NumPacks(); ++packID)
        ratePack(packID);
    // The star pack has an id of its own and is rated after the numbered packs, so its rows close
    // the list.
    ratePack(StarPackData::ID);
    return rated;
}

}  // namespace

int RateCommand(const CommandContext& context) {
    std::vector<std::string> args = context.args;
    std::string file;
    // A level file is recognised only as the first argument. It is removed before the options are
    // parsed, and "-" counts as a file because it has a single dash.
    if (!args.empty() && !args[0].starts_with("--")) {
        file = args[0];
        args.erase(args.begin());
    }
    const CommandOptions options(args, {"--catalogue", "--format"});
    const std::string catalogue = options.Text("--catalogue", "");
    // The two sides are equal when both inputs are missing or both are given, so exactly one gets
    // through.
    if (file.empty() == catalogue.empty())
        throw UsageError("give either a level FILE or --catalogue FILE");
    const std::string format = options.Text("--format", "table");
    if (format != "json" && format != "table")
        throw UsageError("--format: expected json or table, not '" + format + "'");
    std::vector<RatedLevel> rated;
    int broken = 0;
    if (!catalogue.empty()) {
        rated = RateCatalogue(catalogue, context.err, broken);
    } else {
        const auto level = LevelFactory::CreateLevelModel(ReadLevelArgument(file, context.in));
        rated.push_back({"", 0, 0, RateLevel(*level)});
    }
    if (format == "table") {
        PrintTable(context.out, rated);
    } else if (catalogue.empty()) {
        // A single level prints as a bare object on one line, whereas a catalogue prints an
        // indented object with a "levels" array, even if that array is empty. The list has an
        // element here because the file branch has just added one.
        context.out << ToJson(rated.front()).dump() << "\n";
    } else {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        for (const RatedLevel& level : rated)
            levels.push_back(ToJson(level));
        context.out << nlohmann::ordered_json{{"levels", levels}}.dump(1) << "\n";
    }
    const bool unsolved =
        std::ranges::any_of(rated, [](const RatedLevel& r) { return !r.rating.solved; });
    // Either condition is enough to fail, but only after all results have been printed. An empty
    // list counts as solved, since any_of finds nothing in it.
    return broken || unsolved ? EXIT_REFUSED : EXIT_OK;
}
