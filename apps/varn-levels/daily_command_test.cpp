// The daily command run in-process on the shipped parameter sets: what it prints is a level the
// other commands read, it names the day it printed, and bad dates or folders are refused by name.
#include "apps/varn-levels/daily_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/level_factory.h"
#include "core/level_record.h"
#include "core/test_folder.h"
#include "generation/level_validators.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// What one run left behind: the exit status and the text of both output streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command on string streams with empty input and no colour. Exceptions pass through to
// the test, which is how usage errors are observed.
Outcome Daily(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = DailyCommand({std::move(args), in, out, err, false});
    return {status, out.str(), err.str()};
}

TEST(DailyCommand, PrintsARecordThatBuildsAndWinsAndNamesItsDay) {
    // 2026-12-22 was a Tuesday: the second set, 20809 days after 1970-01-01.
    const Outcome json = Daily({"--date", "2026-12-22"});
    ASSERT_EQ(json.status, EXIT_OK) << json.err;
    // Parsing the whole output also proves that nothing but one JSON value was printed.
    const nlohmann::ordered_json printed = nlohmann::ordered_json::parse(json.out);
    EXPECT_EQ(printed["daily"]["date"], "2026-12-22");
    EXPECT_EQ(printed["daily"]["parametersID"], 2);
    EXPECT_EQ(printed["daily"]["levelNumber"], 20809);
    // Reads the record with the extra "daily" member still in it, so a reader that refused unknown
    // members would fail here.
    const auto level = LevelFactory::CreateLevelModel(ReadLevelRecord(printed));
    EXPECT_TRUE(LevelWinnableValidator().Validate(*level, 0));

    const Outcome text = Daily({"--date", "2026-12-22", "--format", "text"});
    ASSERT_EQ(text.status, EXIT_OK) << text.err;
    // The seed comes from the JSON run, so this also checks that a second run for the same date
    // finds the same seed.
    EXPECT_THAT(text.out,
                StartsWith("daily 2026-12-22: parameter set 2, level number 20809, seed " +
                           std::to_string(printed["daily"]["seed"].get<int>()) + "\n"));
    const Outcome svg = Daily({"--date", "2026-12-22", "--format", "svg"});
    ASSERT_EQ(svg.status, EXIT_OK) << svg.err;
    EXPECT_THAT(svg.out, HasSubstr("<svg"));
}

TEST(DailyCommand, RefusesBadDatesAndFormatsByName) {
    // One date has the right shape but is not in the calendar, one is real but written in another
    // notation, and one is a word.
    for (const char* date : {"2026-02-30", "24.12.2026", "tomorrow"}) {
        try {
            Daily({"--date", date});
            // Reached when no exception was thrown; without it an accepted date would pass
            // unnoticed.
            ADD_FAILURE() << date << " accepted";
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string("'") + date + "'"));
        }
    }
    EXPECT_THROW(Daily({"--date", "2026-12-22", "--format", "png"}), UsageError);
}

// The folder holds a single set, which serves Monday the 21st. The Monday run shows that the
// folder itself is usable, so Tuesday's refusal comes from the absent set 2.
TEST(DailyCommand, AFolderWithoutTheDaysSetIsRefusedNamingTheDay) {
    const TestFolder folder;
    std::filesystem::copy_file(
        std::string(VARN_SOURCE_CONTENT_DIR) + "/generator/01_plain_paths.json",
        folder.Path() / "01_plain_paths.json");
    const Outcome monday = Daily({"--date", "2026-12-21", "--params-dir", folder.Path().string()});
    EXPECT_EQ(monday.status, EXIT_OK) << monday.err;
    const Outcome tuesday = Daily({"--date", "2026-12-22", "--params-dir", folder.Path().string()});
    EXPECT_EQ(tuesday.status, EXIT_REFUSED);
    EXPECT_EQ(tuesday.err, "daily level 2026-12-22: no parameter set with id 2\n");
}

}  // namespace
