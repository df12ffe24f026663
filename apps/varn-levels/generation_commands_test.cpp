// The generation commands run in-process, on the shipped parameter sets and on temporary files.
#include "apps/varn-levels/generation_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/level_record.h"
#include "core/test_folder.h"
#include "progression/level_pack_data.h"

namespace {

using testing::HasSubstr;

// Ends in a slash so that a file name can be appended directly.
const std::string SETS = std::string(VARN_SOURCE_CONTENT_DIR) + "/generator/";
const std::string FIRST_SET = SETS + "00_first_paths.json";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Takes the command as a function pointer, so one helper serves them all. For
// CheckCatalogueCommand the pointer type picks the overload without `rateCurve`, which rates the
// curve.
Outcome RunCommand(int (*command)(const CommandContext&), std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = command({std::move(args), in, out, err, false});
    return {status, out.str(), err.str()};
}

// Gives each test its own temporary folder with helpers to write and read files in it.
class ToolFiles : public testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed to a command.
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The first set with every level refused and a block of three seeds.
    std::string HopelessSet() {
        nlohmann::json set = nlohmann::json::parse(Read(FIRST_SET));
        // No empty tiles are allowed, which is what gets each attempt refused; the small block
        // below lets a search run out after three seeds.
        set["maxEmptyTiles"] = 0;
        set["maxSeedPerLevel"] = 3;
        return Write("hopeless.json", set.dump());
    }
    // Declared before `folder`, which is initialised from it; members are initialised in the order
    // of their declaration.
    const TestFolder temp;
    const std::filesystem::path folder = temp.Path();
};

// Ties the two commands together: the seed that the search reports must give a level when
// generated directly.
TEST_F(ToolFiles, SearchFindsTheFirstAcceptedSeedOfTheBlockAndGenerateRebuildsIt) {
    const Outcome search = RunCommand(SearchCommand, {"--params", FIRST_SET, "--level", "4"});
    ASSERT_EQ(search.status, EXIT_OK) << search.err;
    const auto found = nlohmann::json::parse(search.out);
    EXPECT_EQ(found["level"], 4);
    const int seed = found["seed"];
    const int block = nlohmann::json::parse(Read(FIRST_SET))["maxSeedPerLevel"];
    // Level N's block starts at N times the block size, and the first attempt counts as iteration
    // 1. With a block of 100, a hit on the third attempt for level 4 would be seed 402, which is
    // 400 + 3 - 1.
    EXPECT_EQ(seed, 4 * block + found["iterations"].get<int>() - 1);

    const Outcome json =
        RunCommand(GenerateCommand, {"--params", FIRST_SET, "--seed", std::to_string(seed)});
    ASSERT_EQ(json.status, EXIT_OK) << json.err;
    // The printed record is a sound stored grid.
    const SerializedLevelModel record = ParseLevelRecord(json.out);
    // A level that was built has at least one tip, so an empty list would mean a hollow record.
    EXPECT_FALSE(record.serializedTips.empty());

    const Outcome text = RunCommand(GenerateCommand, {"--params", FIRST_SET, "--seed",
                                                      std::to_string(seed), "--format", "text"});
    EXPECT_THAT(text.out, HasSubstr("(1)"));
    EXPECT_THAT(text.out, HasSubstr("[1]"));
    const Outcome svg = RunCommand(GenerateCommand, {"--params", FIRST_SET, "--seed",
                                                     std::to_string(seed), "--format", "svg"});
    EXPECT_THAT(svg.out, testing::StartsWith("<svg xmlns='http://www.w3.org/2000/svg'"));
    EXPECT_THAT(svg.out, HasSubstr("opacity='0.35'"));
}

// Covers three kinds of failure: a refused level gives a status, an unreadable set throws
// LevelInputError, and wrong arguments throw UsageError.
TEST_F(ToolFiles, RefusalsAndBrokenSets) {
    const std::string hopeless = HopelessSet();
    const Outcome rejected = RunCommand(GenerateCommand, {"--params", hopeless, "--seed", "1"});
    EXPECT_EQ(rejected.status, EXIT_REFUSED);
    EXPECT_EQ(rejected.err, "rejected\n");
    // Standard output stays empty on refusal, so a reader of the output never takes the message
    // for a record.
    EXPECT_TRUE(rejected.out.empty());

    // Each of the three seeds in level 0's block is refused, so the wrapper throws and the command
    // prints its message.
    const Outcome exhausted = RunCommand(SearchCommand, {"--params", hopeless, "--level", "0"});
    EXPECT_EQ(exhausted.status, EXIT_REFUSED);
    EXPECT_EQ(exhausted.err, "Seed per level count exceeded!\n");

    nlohmann::json set = nlohmann::json::parse(Read(FIRST_SET));
    // The set stays valid JSON and lacks one required field, so the failure comes from reading the
    // fields and not from parsing.
    set.erase("starCount");
    const std::string broken = Write("broken.json", set.dump());
    try {
        RunCommand(GenerateCommand, {"--params", broken, "--seed", "1"});
        ADD_FAILURE() << "accepted a set without starCount";
    } catch (const std::runtime_error& error) {
        // The message has to lead with the file and then name the field, so that a broken set can
        // be found among many.
        EXPECT_EQ(std::string(error.what()), broken + ": starCount: missing");
    }
    EXPECT_THROW(RunCommand(GenerateCommand, {"--params", FIRST_SET, "--seed", "x"}), UsageError);
    EXPECT_THROW(
        RunCommand(GenerateCommand, {"--params", FIRST_SET, "--seed", "1", "--format", "png"}),
        UsageError);
}

// Starts from a pack with a single empty slot and lets the baker enlarge it.
TEST_F(ToolFiles, BakeFillsThePackAndTheCatalogueChecks) {
    const std::string catalogue = Write("catalogue.json", R"({
        "levelPacks": [{"title": "Pack.Test.Title", "levels": [null]}],
        "starPack": {"title": "Pack.Star.Title", "starsToUnlock": [], "levels": []}})");
    // The value of --fill-up-to is the last level index, counted from 0: 5 gives levels 0 to 5,
    // hence the six expected below. Three jobs run the baker with more than one worker.
    const Outcome bake =
        RunCommand(BakeCommand, {"--catalogue", catalogue, "--pack", "0", "--params-id", "1",
                                 "--fill-up-to", "5", "--enlarge", "--jobs", "3"});
    ASSERT_EQ(bake.status, EXIT_OK) << bake.err;
    EXPECT_THAT(bake.err, HasSubstr("baked 6/6 levels"));
    // A leftover temporary file would mean that the finished catalogue was not moved into place.
    EXPECT_FALSE(std::filesystem::exists(catalogue + ".tmp"));
    const LevelPackCatalogue baked = ReadLevelPackCatalogue(catalogue);
    ASSERT_EQ(baked.levelPacks[0].NumLevels(), 6);
    // std::get throws if the last slot does not hold a baked record, so this also checks the kind
    // of record stored.
    EXPECT_EQ(std::get<BakedLevelConfig>(baked.GetLevel(0, 5)->record).parametersID, 1);

    // Every baked level regenerates and wins; whether the pack's curve rises is the rated
    // checks' business (below), not the baker's.
    const Outcome check = RunCommand(CheckCatalogueCommand, {catalogue});
    EXPECT_THAT(check.out, HasSubstr("6 levels"));
    EXPECT_THAT(check.out, testing::Not(HasSubstr("gives no level")));
    EXPECT_THAT(check.out, testing::Not(HasSubstr("does not win")));
}

// Seeds of the first set: 72 gives three colours that forced moves alone solve, 377 a board with
// choices that rates well above 215's. No shipped set gives fewer than three colours, so the
// two-colour level is a stored grid: seed 3 of the first set narrowed to 3-wide boards of two
// colours, rated between 72 and 254.
TEST_F(ToolFiles, CheckRatesTheCurveOfEveryPack) {
    // Builds a catalogue entry that stores a seed and set 0 instead of a grid.
    auto level = [](int seed) {
        return R"({"stars": 0, "isTutorial": false, "seed": )" + std::to_string(seed) +
               R"(, "parametersID": 0})";
    };
    nlohmann::json twoColours = nlohmann::json::parse(Read(FIRST_SET));
    // Minimum and maximum are set together, which leaves the generator a single choice for the
    // colours and, below, for the width.
    twoColours["minColors"] = twoColours["maxColors"] = 2;
    twoColours["minXSize"] = twoColours["maxXSize"] = 3;
    twoColours["maxYSize"] = 4;
    const Outcome grid = RunCommand(
        GenerateCommand, {"--params", Write("two_colours.json", twoColours.dump()), "--seed", "3"});
    ASSERT_EQ(grid.status, EXIT_OK) << grid.err;
    // Pack 0 holds seed 72, the two-colour grid and seed 254; pack 1 holds 377, 215 and 72. The
    // printed grid goes in as it is, since the generate command's JSON is a valid level entry.
    const std::string catalogue =
        Write("catalogue.json", R"({"levelPacks": [{"title": "Pack.One.Title", "levels": [)" +
                                    level(72) + "," + grid.out + "," + level(254) +
                                    R"(]}, {"title": "Pack.Two.Title", "levels": [)" + level(377) +
                                    "," + level(215) + "," + level(72) + R"(]}],
        "starPack": {"title": "Pack.Star.Title", "starsToUnlock": [], "levels": []}})");
    const Outcome check = RunCommand(CheckCatalogueCommand, {catalogue});
    EXPECT_EQ(check.status, EXIT_REFUSED);
    EXPECT_THAT(check.out,
                HasSubstr("pack 0, level 1: 2 colours after the tutorials (at least 3)\n"));
    // Seed 72 stands in both packs, and the later copy is the one reported. This message ends in
    // "pack 0, level 0" without a colon, which is why the check for complaints about that level
    // below includes the colon.
    EXPECT_THAT(check.out, HasSubstr("pack 1, level 2: the same board as pack 0, level 0\n"));
    EXPECT_THAT(check.out, HasSubstr("pack 1, level 2: solved by forced moves alone\n"));
    // With three levels each third is one level, so the drop from seed 377 to 215 is enough.
    EXPECT_THAT(check.out, HasSubstr("pack 1: rated difficulty falls from"));
    // Forced moves alone are fine in the first pack, and its curve rises.
    EXPECT_THAT(check.out, testing::Not(HasSubstr("pack 0, level 0:")));
    EXPECT_THAT(check.out, testing::Not(HasSubstr("pack 0: rated")));

    std::istringstream in;
    std::ostringstream out, err;
    // The same catalogue passes once rating is off, which shows that its records are sound and
    // that the refusal above came from the curve.
    EXPECT_EQ(CheckCatalogueCommand({{catalogue}, in, out, err, false}, false), EXIT_OK)
        << out.str();
}

// Puts one good level beside three broken ones, to show that the check carries on after a problem
// and reports each under its own index.
TEST_F(ToolFiles, CheckNamesEveryBrokenLevel) {
    const Outcome search = RunCommand(SearchCommand, {"--params", FIRST_SET, "--level", "0"});
    // A seed known to give a level with set 0, so the entries that use it fail for the fault
    // planted in them and not for their seed.
    const std::string seed = std::to_string(nlohmann::json::parse(search.out)["seed"].get<int>());
    const std::string catalogue = Write("catalogue.json", R"({
        "levelPacks": [{"title": "Pack.Test.Title", "levels": [
          {"stars": 0, "isTutorial": false, "seed": )" + seed +
                                                              R"(, "parametersID": 0},
          {"stars": 3, "isTutorial": false, "seed": )" + seed +
                                                              R"(, "parametersID": 0},
          {"stars": 0, "isTutorial": false, "seed": )" + seed +
                                                              R"(, "parametersID": 42},
          null]}],
        "starPack": {"title": "Pack.Star.Title", "starsToUnlock": [1], "levels": []}})");
    const Outcome check = RunCommand(CheckCatalogueCommand, {catalogue});
    EXPECT_EQ(check.status, EXIT_REFUSED);
    EXPECT_THAT(check.out,
                HasSubstr("pack 0, level 1: the record offers 3 stars, the level has 0\n"));
    EXPECT_THAT(check.out, HasSubstr("pack 0, level 2: no parameter set with id 42\n"));
    EXPECT_THAT(check.out, HasSubstr("pack 0, level 3: no level record\n"));
    // One unlock count is listed while the star pack has no levels; the two lists must have equal
    // length.
    EXPECT_THAT(check.out, HasSubstr("star pack: 1 unlock counts for 0 levels\n"));
    // Level 0 is the sound entry and must draw no complaint of its own.
    EXPECT_THAT(check.out, testing::Not(HasSubstr("level 0:")));
}

}  // namespace
