// End-to-end runs of the varn-levels binary: exit status and output of every command, on the
// shipped first level and on broken records.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/test_folder.h"

namespace {

// A relative path, so the tests must run from a folder in which content/levels can be found.
const std::string LEVEL = "content/levels/first_steps.json";
// Sixteen steps, eight for each tip. Tip 0 goes from (0, 4) down to (0, 2), across to (4, 2) and
// down to (4, 0). Tip 1 goes from (4, 4) across to (2, 4), down to (2, 0) and across to (0, 0).
// The paths cross at (2, 2), the multilayer tile.
const std::string SOLUTION = "0:S,0:S,0:E,0:E,0:E,0:E,0:S,0:S,1:W,1:W,1:S,1:S,1:S,1:S,1:W,1:W";

// What one run of the tool left behind: its exit code and the full text of both output streams,
// kept apart so that a test can tell which one a message went to.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A file that can't be opened gives an empty string and no error, so a wrong path shows up later,
// as a failed parse or comparison.
std::string Slurp(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Wraps an argument in single quotes so that the shell passes it on unchanged. A quote inside
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
// argument becomes '' and still reaches the tool, which the empty --moves of the hint test needs.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Counts the calls of Tool within this process. The process ID in the file name keeps parallel
// processes apart, and this number keeps runs of the same process apart.
int runs = 0;

// Runs the tool with the given arguments and standard input.
Outcome Tool(const std::vector<std::string>& args, const std::string& input = "") {
    // CTest runs tests in parallel: each run gets files of its own.
    const std::string base = testing::TempDir() + "varn_levels_" + std::to_string(getpid()) + "_" +
                             std::to_string(runs++);
    // The stream is a temporary, destroyed at the end of this statement, so the input is flushed
    // and closed before the shell opens the file.
    std::ofstream(base + ".in") << input;
    std::string command = Quote(VARN_LEVELS_PATH);
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    // Standard input is redirected even when the input is empty. The tool then meets the end of a
    // file at once instead of waiting on the terminal of the test run.
    command +=
        " < " + Quote(base + ".in") + " > " + Quote(base + ".out") + " 2> " + Quote(base + ".err");
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself, hence WEXITSTATUS. Both outputs
    // are read here, before the loop below removes the files.
    Outcome outcome{WEXITSTATUS(status), Slurp(base + ".out"), Slurp(base + ".err")};
    for (const char* suffix : {".in", ".out", ".err"})
        std::remove((base + suffix).c_str());
    return outcome;
}

// Parses the file afresh on each call, so a test may change its copy without touching another
// test's.
nlohmann::json LevelJson() {
    return nlohmann::json::parse(Slurp(LEVEL));
}

TEST(VarnLevels, CheckAcceptsTheShippedLevel) {
    const Outcome run = Tool({"check", LEVEL});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok\n");
    // The same record through standard input, which "-" stands for, must get the same answer as
    // the file.
    const Outcome piped = Tool({"check", "-"}, Slurp(LEVEL));
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, "ok\n");
}

TEST(VarnLevels, CheckRefusesBrokenRecordsNamingTheField) {
    nlohmann::json broken = LevelJson();
    // Tip 1 gets colour 1 while its source keeps colour 2. The record is still valid JSON, so this
    // reaches the check of the fields against each other, and the message must name the field and
    // both colours.
    broken["serializedTips"][1]["value"] = 1;
    const Outcome run = Tool({"check", "-"}, broken.dump());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "standard input: level record: serializedTips[1].value: tip 1 has colour 1 but its "
              "source has 2\n");

    const Outcome missing = Tool({"check", "no/such/level.json"});
    EXPECT_EQ(missing.status, 1);
    // What check finds wrong with a record goes to standard output, even for a file it can't open.
    EXPECT_EQ(missing.out, "no/such/level.json: cannot open the file\n");

    // JSON cut off in the middle of a value. The test looks for the start of the message and
    // leaves the parser's own details open.
    const Outcome garbage = Tool({"check", "-"}, "{\"stars\": ");
    EXPECT_EQ(garbage.status, 1);
    EXPECT_NE(garbage.out.find("level record: not valid JSON"), std::string::npos) << garbage.out;
}

// A play record of the shipped first level: the solution's steps, one every other frame, with
// `extra` put in before the step of that index.
nlohmann::json PlayRecordOfTheSolution(int at = -1, nlohmann::json extra = nullptr) {
    nlohmann::json operations = nlohmann::json::array();
    std::stringstream steps(SOLUTION);
    int frame = 0;
    for (std::string step; std::getline(steps, step, ',');) {
        // Until the extra operation goes in, the size of the list is the index of the next step.
        // The default of -1 matches no size. After the insertion the size has passed the index, so
        // the extra goes in once.
        if (static_cast<int>(operations.size()) == at)
            operations.push_back(extra);
        // Frames run 2, 4, 6 and so on, leaving odd numbers free: an extra operation before step 3
        // can take frame 7, between 6 and 8. The split of the text relies on tip IDs of one digit,
        // as in "0:S".
        operations.push_back({frame += 2, "step", std::stoi(step.substr(0, 1)), step.substr(2)});
    }
    // The doubled braces matter: nlohmann::json makes an object of a list of pairs that start with
    // a string, and an array of other lists, such as the operations above.
    return {{"format", 1},
            {"version", "0.1.0"},
            {"level", {{"grid", LevelJson()}}},
            {"operations", operations}};
}

TEST(VarnLevels, ReplayPlaysARecordOrItsCodeToTheSameEnd) {
    const Outcome run = Tool({"replay", "-"}, PlayRecordOfTheSolution().dump());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["won"], true);
    EXPECT_EQ(result["applied"], 16);
    EXPECT_EQ(result["divergedAt"], nullptr);

    const Outcome share = Tool({"share", "-"}, PlayRecordOfTheSolution().dump());
    ASSERT_EQ(share.status, 0) << share.err;
    // The code is the first line of the output; the line end must go before it is used as an
    // argument.
    std::string code = share.out.substr(0, share.out.find('\n'));
    const Outcome coded = Tool({"replay", code});
    EXPECT_EQ(coded.status, 0) << coded.err;
    // Equal output, byte for byte, shows that the code carries everything the replay needs from
    // the record.
    EXPECT_EQ(coded.out, run.out);

    // Changes one character in the middle, and surely to a different one: an A becomes B, and
    // anything else becomes A.
    code[code.size() / 2] = code[code.size() / 2] == 'A' ? 'B' : 'A';
    const Outcome altered = Tool({"replay", code});
    EXPECT_EQ(altered.status, 1);
    EXPECT_NE(altered.err.find("the code is altered or cut short"), std::string::npos)
        << altered.err;
}

TEST(VarnLevels, ALevelRecordIsSharedAsALevelCodeThatReplaysOnIt) {
    const Outcome share = Tool({"share", LEVEL});
    ASSERT_EQ(share.status, 0) << share.err;
    // A search backwards from position 0 can match at the start alone, so this tests for the
    // prefix.
    EXPECT_EQ(share.out.rfind("VL1.g.", 0), 0u) << share.out;
    const Outcome replay = Tool({"replay", share.out.substr(0, share.out.find('\n'))});
    EXPECT_EQ(replay.status, 0) << replay.err;
    const auto result = nlohmann::json::parse(replay.out);
    // A level record holds no operations, so its code replays to the untouched board: nothing won,
    // and none of the one star covered.
    EXPECT_EQ(result["operations"], 0);
    EXPECT_EQ(result["won"], false);
    EXPECT_EQ(result["stars"], nlohmann::json({0, 1}));
}

TEST(VarnLevels, ReplayNamesWhereTheRulesRefuseAndWhatIsBroken) {
    // The extra step comes after S, S, E, when tip 0 stands at (1, 2). North of it, at (1, 3), the
    // board has no tile, so the rules must refuse it.
    const Outcome diverged =
        Tool({"replay", "-"}, PlayRecordOfTheSolution(3, {7, "step", 0, "N"}).dump());
    EXPECT_EQ(diverged.status, 1);
    const auto result = nlohmann::json::parse(diverged.out);
    // The index counts from 0 and includes the inserted operation, which is why it equals the
    // position given above.
    EXPECT_EQ(result["divergedAt"], 3);
    EXPECT_EQ(result["refused"], nlohmann::json({7, "step", 0, "N"}));
    // The operations after the refused one are the rest of the solution. A replay that skipped the
    // bad step and went on would win, so this shows that it stops there.
    EXPECT_EQ(result["won"], false);

    nlohmann::json newer = PlayRecordOfTheSolution();
    newer["format"] = 2;
    const Outcome refused = Tool({"replay", "-"}, newer.dump());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "standard input: play record: format 2 is from a newer version of the game (this "
              "one reads format 1)\n");

    nlohmann::json unknown = PlayRecordOfTheSolution();
    // Names the level by its place in the catalogue instead of carrying the grid, so the tool has
    // to look it up, and fails.
    unknown["level"] = {{"pack", 99}, {"level", 0}};
    const Outcome missing = Tool({"replay", "-"}, unknown.dump());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "the record's level: the catalogue has no pack 99, level 0\n");
}

TEST(VarnLevels, PlayReplaysTheSolutionToAWin) {
    const Outcome run = Tool({"play", LEVEL, "--moves", SOLUTION});
    // Asserted, not just expected: without a successful run there may be no JSON to parse.
    ASSERT_EQ(run.status, 0) << run.err;
    const auto board = nlohmann::json::parse(run.out);
    EXPECT_EQ(board["won"], true);
    // Comparing the dumped text pins the number format as well as the values. Keys come out in
    // alphabetical order here, because nlohmann::json sorts them on parsing.
    EXPECT_EQ(board["points"].dump(), "[1,1]");
    EXPECT_EQ(board["tips"].dump(), R"([{"id":0,"position":[4,0]},{"id":1,"position":[0,0]}])");
    EXPECT_EQ(board["refused"].dump(), "[]");
    // Tiles in x-then-y order; the multilayer tile at (2, 2) carries both layers.
    EXPECT_EQ(board["tiles"][0].dump(), R"({"id":0,"value":2})");
    // Found by ID and not by index, because the empty square at (1, 3) comes earlier in the order
    // and shifts the indexes after it.
    const auto multilayer = std::find_if(board["tiles"].begin(), board["tiles"].end(),
                                         [](const auto& tile) { return tile["id"] == 12; });
    // Stops the test before the next line would dereference the end iterator.
    ASSERT_NE(multilayer, board["tiles"].end());
    EXPECT_EQ(multilayer->dump(), R"({"id":12,"value":1,"value2":2})");
    // The grid is 5 by 5, and its two empty squares are not listed as tiles.
    EXPECT_EQ(board["tiles"].size(), 23u);
}

TEST(VarnLevels, PlayListsRefusedOperations) {
    // 0:N leaves the board; undo:1 has nothing to undo; 0:S is fine; click:3 is where tip 0
    // then stands; click:4 cuts tip 0 back to its source (0, 4); click:3 is then empty.
    const Outcome run = Tool({"play", LEVEL, "--moves", "0:N,undo:1,0:S,click:3,click:4,click:3"});
    // Refused operations are not an error of the run: the status is still 0, and the list in the
    // output tells which ones failed.
    ASSERT_EQ(run.status, 0) << run.err;
    const auto board = nlohmann::json::parse(run.out);
    // The indexes count from 0 through the whole list, applied operations included, so 2 and 4 are
    // the two that took effect.
    EXPECT_EQ(board["refused"].dump(), "[0,1,3,5]");
    EXPECT_EQ(board["won"], false);
    EXPECT_EQ(board["tips"][0]["position"].dump(), "[0,4]");
}

TEST(VarnLevels, HintFollowsTheStoredSolution) {
    const Outcome start = Tool({"hint", LEVEL, "--moves", ""});
    ASSERT_EQ(start.status, 0) << start.err;
    // South is (0, -1), since y grows upwards on the board. Compared as raw text, this also fixes
    // the order of the keys and the line end.
    EXPECT_EQ(start.out, R"({"targetTileID":4,"direction":[0,-1],"size":1.0})"
                         "\n");
    // The solution starts by going south, so both steps east are off it. The hint points back to
    // tile 4, the source of tip 0, with a zero direction that means cut here.
    const Outcome astray = Tool({"hint", LEVEL, "--moves", "0:E,0:E"});
    EXPECT_EQ(astray.out, R"({"targetTileID":4,"direction":[0,0],"size":0.0})"
                          "\n");
    const Outcome done = Tool({"hint", LEVEL, "--moves", SOLUTION});
    EXPECT_EQ(done.out, "null\n");
}

TEST(VarnLevels, ShowPlaysOverAPipe) {
    // One line for each kind of answer before the solution starts: a hint, a step off the board, a
    // direction that can't be parsed and a tile that doesn't exist. None of them changes the
    // board, so the solution still fits afterwards.
    std::string input = "hint\n0:N\n0:X\nclick:99\n";
    // Puts each step on a line of its own. At the last step find returns npos, substr cuts the
    // length to what is left, and start is set to the size, which ends the loop. No quit is
    // needed, because the win ends the session.
    for (size_t start = 0; start < SOLUTION.size();) {
        const size_t comma = SOLUTION.find(',', start);
        input += SOLUTION.substr(start, comma - start) + "\n";
        start = comma == std::string::npos ? SOLUTION.size() : comma + 1;
    }
    const Outcome run = Tool({"show", LEVEL}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& out = run.out;
    // Rows are drawn from y = 4 downwards, with the tips' numbers at their sources and M at (2, 2)
    // for the multilayer tile.
    EXPECT_NE(out.find("    0 1 2 3 4\n  4 0 . . . 1\n  3 .   *   .\n  2 . . M . .\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Hint: 0:S (step tip 0 at (0, 4) S)."), std::string::npos) << out;
    EXPECT_NE(out.find("Tip 0 cannot step N: there is no tile there."), std::string::npos);
    EXPECT_NE(out.find("Unknown command '0:X'"), std::string::npos);
    EXPECT_NE(out.find("There is no tile 99"), std::string::npos);
    EXPECT_NE(out.find("You won! Stars: 1/1 *"), std::string::npos) << out;
    EXPECT_EQ(out.find("\x1b["), std::string::npos);  // no colours into a pipe
}

// The rating comes from the tool's own search: on the shipped level it finds a solution no longer
// than the stored one, and reports the board as the record draws it.
TEST(VarnLevels, RateSolvesTheLevelItself) {
    const nlohmann::json record = LevelJson();
    const Outcome run = Tool({"rate", "-", "--format", "json"}, record.dump());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rating = nlohmann::json::parse(run.out);
    EXPECT_EQ(rating["solved"], true);
    EXPECT_EQ(rating["colors"], record["serializedTips"].size());
    EXPECT_EQ(rating["width"], record["size"]["x"]);
    EXPECT_EQ(rating["height"], record["size"]["y"]);
    // The search may find another solution than the stored one, so the test sets limits instead of
    // an exact length: 15 commas separate 16 steps, the most it may need.
    EXPECT_GE(rating["steps"].get<int>(), 2);
    EXPECT_LE(rating["steps"].get<int>(), std::ranges::count(SOLUTION, ',') + 1);
    EXPECT_LE(rating["forcedSteps"].get<int>(), rating["steps"].get<int>());

    const Outcome table = Tool({"rate", LEVEL});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out.rfind("level ", 0), 0u) << table.out;
    EXPECT_NE(table.out.find("5x5"), std::string::npos) << table.out;

    // The status tells two failures apart: 2 for a wrong command line (no input, two inputs at
    // once, an unknown format) and 1 for a file that can't be read.
    EXPECT_EQ(Tool({"rate"}).status, 2);
    EXPECT_EQ(Tool({"rate", LEVEL, "--catalogue", LEVEL}).status, 2);
    EXPECT_EQ(Tool({"rate", LEVEL, "--format", "xml"}).status, 2);
    EXPECT_EQ(Tool({"rate", "no/such/level.json"}).status, 1);
}

TEST(VarnLevels, UsageErrorsExitWithTwo) {
    const Outcome badMoves = Tool({"play", LEVEL, "--moves", "0:E,jump:3"});
    EXPECT_EQ(badMoves.status, 2);
    // Positions count from 0, so operation 1 is the second in the list. The first one parses.
    EXPECT_NE(badMoves.err.find("--moves: operation 1: 'jump:3'"), std::string::npos)
        << badMoves.err;
    // Further ways to get the command line wrong: an unknown command, no command, one file too
    // many, and an option without its value.
    EXPECT_EQ(Tool({"fly"}).status, 2);
    EXPECT_EQ(Tool({}).status, 2);
    EXPECT_EQ(Tool({"check", LEVEL, LEVEL}).status, 2);
    EXPECT_EQ(Tool({"check", "--content"}).status, 2);
}

// Without a file, check reads the catalogue of the content folder: the build tree's own, or the
// one --content names, wherever the option stands.
TEST(VarnLevels, CheckWithoutAFileReadsTheContentFolder) {
    // The records only: the shipped catalogue's rated curve is catalogue_check's, and takes long.
    const Outcome shipped = Tool({"check", "--records-only"});
    EXPECT_EQ(shipped.status, 0) << shipped.err;
    EXPECT_NE(shipped.out.find("content/levels/catalogue.json: "), std::string::npos)
        << shipped.out;

    // A content folder whose catalogue file holds a level record instead. The tool must fail on
    // it, and the path in the message proves which folder it read.
    const TestFolder content;
    std::filesystem::create_directories(content.Path() / "levels");
    std::ofstream(content.Path() / "levels" / "catalogue.json") << Slurp(LEVEL);  // no catalogue
    // The option is tried both before and after the command.
    for (const auto& args : {std::vector<std::string>{"--content", content.Path(), "check"},
                             std::vector<std::string>{"check", "--content", content.Path()}}) {
        const Outcome other = Tool(args);
        EXPECT_EQ(other.status, 1);
        EXPECT_NE(other.err.find((content.Path() / "levels" / "catalogue.json").string()),
                  std::string::npos)
            << other.err;
    }

    // A folder that was not created: the message must blame the option and not a catalogue missing
    // inside it.
    const Outcome missing = Tool({"--content", content.Path() / "nowhere", "check"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nowhere (--content) is no folder"), std::string::npos)
        << missing.err;
}

// One row of the table below. The message may appear on either output stream, since the commands
// differ in where they report.
struct HostileCase {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string message;
};

// Whatever a clumsy or hostile user gives, the tool ends with a message and 1 or 2.
TEST(VarnLevels, HostileInputEndsWithAMessageNeverAnAbort) {
    const TestFolder temp;
    const std::filesystem::path& folder = temp.Path();
    const std::string catalogue = (folder / "catalogue.json").string();
    // Small but well formed: one pack with a single empty level slot and an empty star pack. Its
    // text is kept so that the end of the test can compare the file with it.
    const std::string catalogueText = R"({"levelPacks": [{"title": "T", "levels": [null]}],
        "starPack": {"title": "S", "starsToUnlock": [], "levels": []}})";
    std::ofstream(catalogue) << catalogueText;
    // The tool writes through "<catalogue>.tmp": a folder there makes the catalogue unwritable
    // even for a user whom permissions do not stop.
    const std::filesystem::path blocked = folder / "blocked";
    std::filesystem::create_directories(blocked / "catalogue.json.tmp");
    std::filesystem::copy_file(catalogue, blocked / "catalogue.json");
    // Well-formed JSON with 60000 keys, not one of which a level uses. It must be read to the end
    // and then refused for its missing size, which counts as (0, 0).
    std::string manyKeys = "{";
    for (int i = 0; i < 60000; ++i)
        manyKeys += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Turns the comma after the last pair into the closing brace.
    manyKeys.back() = '}';
    // Puts the arguments that the bake rows share in front of the ones each row adds. The list is
    // taken by value, so each call builds its own.
    auto bake = [&](const std::string& file, std::vector<std::string> more) {
        std::vector<std::string> args = {"bake", "--catalogue", file, "--pack",
                                         "0",    "--params-id", "1"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const HostileCase cases[] = {
        {{"check", folder.string()}, "", 1, "is a folder, not a file"},
        {{"check", "-"},
         R"({"size":{"x":1e400,"y":3}})",
         1,
         "standard input: level record: not valid JSON: number 1e400 at line 1, column 18 is out "
         "of range"},
        {{"check", "-"},
         std::string(100000, '[') + std::string(100000, ']'),
         1,
         "nested deeper than 64 levels"},
        {{"check", "-"}, manyKeys, 1, "size (0, 0) must be 1-64 on each side"},
        {bake(catalogue, {"--fill-up-to", "3", "--jobs", "60000"}), "", 2,
         "--jobs: expected 1 to 256"},
        {bake(catalogue, {"--fill-up-to", "2147483647", "--enlarge"}), "", 2,
         "a pack holds at most 10000 levels"},
        {bake(catalogue, {"--fill-up-to", "-1"}), "", 2, "--fill-up-to: expected 0 or more"},
        {bake((blocked / "catalogue.json").string(), {"--fill-up-to", "3", "--enlarge"}), "", 1,
         "catalogue.json.tmp: cannot be written"},
    };
    for (const HostileCase& c : cases) {
        // The trace reads two arguments, so a row needs at least that many. The input is cut to 30
        // characters because some rows are hundreds of thousands long.
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.input.substr(0, 30));
        const Outcome run = Tool(c.args, c.input);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << run.out << run.err;
        // Refused before any level is searched, and nothing written.
        EXPECT_EQ(run.err.find("baked"), std::string::npos) << run.err;
    }
    // Checked after all the rows, so a write by any of the refused bakes, to either copy of the
    // catalogue, would show here.
    EXPECT_EQ(Slurp(catalogue), catalogueText);
    EXPECT_EQ(Slurp((blocked / "catalogue.json").string()), catalogueText);
}

}  // namespace
