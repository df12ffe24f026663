/*
 * Fills a level catalogue with generated levels and checks a catalogue for broken ones. Baking
 * loads the parameter sets and the catalogue, runs the baker and writes the catalogue back;
 * checking rebuilds each level from its record through BuildCatalogueLevel, tests it, and on
 * request also compares boards and rated difficulty across the packs. Unusable content surfaces as
 * LevelInputError and bad options as UsageError, while failed levels and found problems are
 * printed and give EXIT_REFUSED.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "apps/varn-levels/command_options.h"
#include "apps/varn-levels/generation_commands.h"
#include "apps/varn-levels/level_input.h"
#include "core/json_text.h"
#include "core/level_factory.h"
#include "generation/level_baker.h"
#include "generation/level_generator_wrapper.h"
#include "generation/level_rater.h"
#include "generation/level_validators.h"

namespace {

// Rounds to the nearest second before splitting, so 59.6 gives "1:00" and not "0:60". Minutes are
// not folded into hours: 3600 gives "60:00".
std::string Duration(double seconds) {
    const long whole = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// A bar redrawn in place on a terminal; a plain line per finished level otherwise.
class ProgressPrinter {
  public:
    ProgressPrinter(std::ostream& err, bool terminal) : err(err), terminal(terminal) {}

    void operator()(const BakeProgress& p) {
        // Without elapsed time or a finished level the rate is 0 and the time left is "?", which
        // avoids dividing by zero. 30 of 120 levels in 60 seconds give 0.5 per second and "3:00"
        // left.
        const double rate = p.elapsedSeconds > 0 ? p.done / p.elapsedSeconds : 0;
        const std::string left = rate > 0 ? Duration((p.total - p.done) / rate) : "?";
        char numbers[96];
        std::snprintf(numbers, sizeof numbers, "%d/%d levels  %.1f levels/s  %s left", p.done,
                      p.total, rate, left.c_str());
        if (terminal) {
            const int width = 30;
            // 12 of 40 levels fill 9 of the 30 places; a total of 0 counts as a full bar.
            const int filled = p.total ? p.done * width / p.total : width;
            // The carriage return draws over the previous bar, and the trailing blanks wipe what a
            // longer line left behind. The line ends only when the last level is done.
            err << "\r[" << std::string(filled, '#') << std::string(width - filled, '.') << "] "
                << numbers << "   " << (p.done == p.total ? "\n" : "") << std::flush;
        } else if (p.done != lastDone) {
            // Reached only when the count has changed, so repeated reports of the same count do
            // not fill a log.
            err << "baked " << numbers << "\n";
        }
        lastDone = p.done;
    }

  private:
    // The stream is held by reference and must outlive the printer.
    std::ostream& err;
    bool terminal;
    // Starts below any count, so a first report of 0 levels is printed too.
    int lastDone = -1;
};

std::string PackName(int packID) {
    return packID == StarPackData::ID ? "star pack" : "pack " + std::to_string(packID);
}

}  // namespace

// Rebuilds the level a record stands for. The reason goes into problem only on failure, so callers
// pass in an empty string and test the returned pointer.
std::unique_ptr<LevelModel> BuildCatalogueLevel(const LevelPackEntry& entry,
                                                LevelGeneratorWrapper& wrapper,
                                                std::string& problem) {
    std::unique_ptr<LevelModel> level;
    if (entry.IsEmpty()) {
        problem = "no level record";
    } else if (const auto* baked = std::get_if<BakedLevelConfig>(&entry.record)) {
        // Tested before generating, so that a missing set is told apart from a seed that yields
        // nothing.
        if (!wrapper.HasParameters(baked->parametersID)) {
            problem = "no parameter set with id " + std::to_string(baked->parametersID);
            return nullptr;
        }
        // Such a record gives only a seed and a set id, so the board depends on the parameter sets
        // loaded into the wrapper.
        level = wrapper.GeneratePrebakedLevel(baked->seed, baked->parametersID);
        if (!level)
            problem = "seed " + std::to_string(baked->seed) + " gives no level with set " +
                      std::to_string(baked->parametersID);
    } else {
        try {
            level = LevelFactory::CreateLevelModel(std::get<SerializedLevelModel>(entry.record));
        } catch (const std::exception& error) {
            // The exception becomes a reason, which lets a check go on to the remaining levels.
            problem = std::string("does not build: ") + error.what();
        }
    }
    return level;
}

namespace {

// Why a level is broken; empty when it is sound.
std::string CheckLevel(const LevelPackEntry& entry, LevelGeneratorWrapper& wrapper) {
    std::string problem;
    const std::unique_ptr<LevelModel> level = BuildCatalogueLevel(entry, wrapper, problem);
    if (!level)
        return problem;
    if (!LevelWinnableValidator().Validate(*level, 0))
        return "its stored solution does not win";
    const int starTiles = static_cast<int>(level->starTiles.size());
    // The record's star count and the star tiles of the built level must match exactly; 3 offered
    // against 2 tiles is a problem.
    if (entry.Stars() != starTiles)
        return "the record offers " + std::to_string(entry.Stars()) + " stars, the level has " +
               std::to_string(starTiles);
    return {};
}

// Star levels must unlock in order and within reach of the numbered packs' stars.
std::vector<std::string> CheckStarUnlocks(const LevelPackCatalogue& config) {
    std::vector<std::string> problems;
    const StarPackData& star = config.starPack;
    if (static_cast<int>(star.starsToUnlock.size()) != star.NumLevels())
        problems.push_back("star pack: " + std::to_string(star.starsToUnlock.size()) +
                           " unlock counts for " + std::to_string(star.NumLevels()) + " levels");
    // Runs over the unlock counts and not the levels, so a list of the wrong length is still
    // checked without reading past its end.
    for (size_t i = 0; i < star.starsToUnlock.size(); ++i) {
        // Equal counts are fine, only a drop is reported: 5 followed by 3 names level 1.
        if (i > 0 && star.starsToUnlock[i] < star.starsToUnlock[i - 1])
            problems.push_back("star pack, level " + std::to_string(i) +
                               ": unlocks before the level ahead of it");
        // A level may need exactly all the stars on offer, but not one more.
        if (star.starsToUnlock[i] > config.TotalStars())
            problems.push_back("star pack, level " + std::to_string(i) + ": needs " +
                               std::to_string(star.starsToUnlock[i]) +
                               " stars, the numbered packs offer " +
                               std::to_string(config.TotalStars()));
    }
    return problems;
}

// The rater gives up on a level after this many positions; every shipped level takes far fewer.
constexpr int64_t CHECK_RATING_NODE_LIMIT = 50000;

// More threads than this would only wait for each other.
constexpr int MAX_JOBS = 256;

// Content files that cannot be read or written are refused like a broken level record.
template <class Read>
auto ReadContent(Read read) {
    // Only std::runtime_error and its descendants are translated; other exceptions pass through
    // unchanged. Returning the call directly also works for a callable that returns nothing.
    try {
        return read();
    } catch (const std::runtime_error& error) {
        throw LevelInputError(error.what());
    }
}

}  // namespace

int BakeCommand(const CommandContext& context) {
    const CommandOptions options(
        context.args,
        {"--catalogue", "--pack", "--params-id", "--fill-up-to", "--jobs", "--params-dir"},
        {"--enlarge"});
    const std::filesystem::path file = options.Text("--catalogue");
    const std::string setFolder =
        options.Text("--params-dir", DefaultParameterSetFolder().string());
    const auto sets = ReadContent([&] { return LoadLevelGeneratorParameterSets(setFolder); });
    LevelPackCatalogue config = ReadContent([&] { return ReadLevelPackCatalogue(file); });
    // The baker works on this catalogue, and the same object is written back after Bake.
    LevelBaker baker(config, sets);
    baker.levelPackID = options.Int("--pack");
    baker.generatorParametersID = options.Int("--params-id");
    baker.fillUpTo = options.Int("--fill-up-to");
    if (baker.fillUpTo < 0)
        throw UsageError("--fill-up-to: expected 0 or more");
    baker.enlargePackSize = options.Flag("--enlarge");
    baker.jobs = options.Int("--jobs", 1);
    if (baker.jobs < 1 || baker.jobs > MAX_JOBS)
        throw UsageError("--jobs: expected 1 to " + std::to_string(MAX_JOBS));
    // A bake can take hours; a folder it cannot write to is found out before, not after.
    ReadContent([&] { return CheckFileWritable(file); });
    // An ostream cannot say whether it is a terminal, so the process's own stderr decides between
    // bar and plain lines.
    baker.progress = ProgressPrinter(context.err, isatty(STDERR_FILENO));
    BakeResult result;
    try {
        // An invalid_argument here is taken as a wrong option and leaves before the write below,
        // so the catalogue file keeps its old content.
        result = baker.Bake();
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    // Whatever was found is kept, even when some levels failed.
    ReadContent([&] { return WriteFileAtomically(file, WriteLevelPackCatalogue(config)); });
    for (const std::string& failure : result.failures)
        context.err << PackName(baker.levelPackID) << ", " << failure << "\n";
    context.err << "baked " << result.baked << " levels into " << file.string() << "\n";
    // Refused can therefore go with a file that has been updated: the levels that succeeded are
    // already in it.
    return result.failures.empty() ? EXIT_OK : EXIT_REFUSED;
}

bool IsCatalogueFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    try {
        const nlohmann::json json = ReadJsonText<nlohmann::json>(in);
        // Looks only for the top-level key and does not judge the packs inside. Text that is no
        // JSON answers false instead of raising an error.
        return json.is_object() && json.contains("levelPacks");
    } catch (const JsonTextError&) {
        return false;
    }
}

namespace {

// What the curve checks need of one level.
struct CheckedLevel {
    int levelID;
    bool tutorial;
    LevelRating rating;
};

// Same size, tiles and tips: the same board whatever seed or record made it.
std::string BoardKey(const LevelModel& level) {
    // A hole adds nothing, but each tile carries its coordinates, so boards with different holes
    // get different keys. The separators keep neighbouring numbers from running together.
    std::string key = level.size().ToString();
    for (int x = 0; x < level.size().x; ++x)
        for (int y = 0; y < level.size().y; ++y)
            if (const TileModel* tile = level.GetTile(x, y))
                key += " " + std::to_string(x) + "," + std::to_string(y) + ":" +
                       std::to_string(static_cast<int>(tile->tileType)) + "/" +
                       std::to_string(tile->parameter1()) + "/" +
                       std::to_string(tile->parameter2());
    for (const auto& [id, tip] : level.tips)
        key += " tip" + tip->position.ToString() + "=" + std::to_string(tip->value);
    return key;
}

// Covers from up to but not including to. The range must not be empty, or the division is 0 by 0.
double MeanDifficulty(const std::vector<CheckedLevel>& levels, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += levels[i].rating.Difficulty();
    return sum / static_cast<double>(to - from);
}

// The rated curve of one pack: rising from third to third, enough colours past the tutorials,
// something to think about past the first pack.
std::vector<std::string> CheckPackCurve(int packID, const std::vector<CheckedLevel>& levels,
                                        bool& pastTutorials) {
    std::vector<std::string> problems;
    const std::string pack = PackName(packID);
    for (const CheckedLevel& level : levels) {
        const std::string where = pack + ", level " + std::to_string(level.levelID) + ": ";
        if (level.tutorial) {
            continue;
        }
        // Set for the caller and never cleared here, so it carries over to the packs checked
        // later.
        pastTutorials = true;
        // An unsolved level gets this one problem; its colours and moves are not judged.
        if (!level.rating.solved) {
            problems.push_back(where + "the rater finds no solution within " +
                               std::to_string(CHECK_RATING_NODE_LIMIT) + " positions");
            continue;
        }
        if (level.rating.colors < 3)
            problems.push_back(where + std::to_string(level.rating.colors) +
                               " colours after the tutorials (at least 3)");
        // The first pack may hold levels that forced moves alone solve.
        if (packID != 0 && level.rating.ForcedOnly())
            problems.push_back(where + "solved by forced moves alone");
    }
    // Counts the levels that could be built, tutorials and unsolved ones included, and all of them
    // enter the means. Below three, some third would be empty.
    const size_t n = levels.size();
    if (n < 3)
        return problems;
    // 10 levels are cut at 0, 3, 6 and 10, so the last third takes the larger share.
    const size_t cut[] = {0, n / 3, 2 * n / 3, n};
    for (int third = 0; third + 1 < 3; ++third) {
        const double now = MeanDifficulty(levels, cut[third], cut[third + 1]);
        const double next = MeanDifficulty(levels, cut[third + 1], cut[third + 2]);
        // Equal means pass; only a fall between neighbouring thirds is reported.
        if (next < now) {
            char text[160];
            std::snprintf(text, sizeof text,
                          ": rated difficulty falls from %.2f in third %d to %.2f in third %d", now,
                          third + 1, next, third + 2);
            problems.push_back(pack + text);
        }
    }
    return problems;
}

}  // namespace

int CheckCatalogueCommand(const CommandContext& context, bool rateCurve) {
    // The caller has to supply the file argument; at throws when there is none.
    const std::filesystem::path file = context.args.at(0);
    const LevelPackCatalogue config = ReadContent([&] { return ReadLevelPackCatalogue(file); });
    LevelGeneratorWrapper wrapper(
        ReadContent([] { return LoadLevelGeneratorParameterSets(DefaultParameterSetFolder()); }));
    int broken = 0;
    int levels = 0;
    // Counts problems and not levels: one level can add several.
    auto report = [&](const std::string& problem) {
        context.out << problem << "\n";
        ++broken;
    };
    // Shared by all packs, so a board repeated in another pack is found as well.
    std::map<std::string, std::string> boards;
    bool pastTutorials = false;
    auto checkPack = [&](int packID) {
        const LevelPackData& pack = *config.GetPack(packID);
        std::vector<CheckedLevel> rated;
        // The total is raised in the loop header, so levels skipped by continue are counted too.
        for (int levelID = 0; levelID < pack.NumLevels(); ++levelID, ++levels) {
            const LevelPackEntry& entry = *pack.GetLevel(levelID);
            const std::string where = PackName(packID) + ", level " + std::to_string(levelID);
            std::string problem = CheckLevel(entry, wrapper);
            // CheckLevel hands back only text, so a sound level is built a second time here for
            // the board key and the rating.
            const auto level =
                problem.empty() ? BuildCatalogueLevel(entry, wrapper, problem) : nullptr;
            if (!level) {
                report(where + ": " + problem);
                continue;
            }
            // Without rating, the list stays empty and CheckPackCurve below finds nothing to
            // report.
            if (!rateCurve)
                continue;
            // The first level with a board keeps the entry, and later copies are reported against
            // it. A copy is still rated, so it counts in its pack's curve.
            const auto [same, fresh] = boards.emplace(BoardKey(*level), where);
            if (!fresh)
                report(where + ": the same board as " + same->second);
            // pastTutorials changes only in CheckPackCurve, after the pack's last level, so it is
            // constant within this loop. Once a checked pack has held an ordinary level, tutorial
            // records in later packs are judged like any other.
            rated.push_back({levelID, entry.IsTutorial() && !pastTutorials,
                             RateLevel(*level, CHECK_RATING_NODE_LIMIT)});
        }
        for (const std::string& problem : CheckPackCurve(packID, rated, pastTutorials))
            report(problem);
    };
    for (int packID = 0; packID < config.NumPacks(); ++packID)
        checkPack(packID);
    // The star pack comes after the numbered ones, so it meets the tutorial flag and the boards
    // they left.
    checkPack(StarPackData::ID);
    for (const std::string& problem : CheckStarUnlocks(config))
        report(problem);
    context.out << file.string() << ": " << levels << " levels, "
                << (broken ? std::to_string(broken) + " problems" : std::string("all sound"))
                << "\n";
    return broken ? EXIT_REFUSED : EXIT_OK;
}
