// The daily puzzle's date -> level mapping: calendar arithmetic checked against dates worked out
// by hand, and a golden week of seeds. The golden seeds were written down from a first run; the
// property checks beside them are what makes them trustworthy: each day's level comes from its
// weekday's set, rebuilds from (set, seed) through the generator's checks, wins with its stored
// solution, and two days never share a level.
#include "progression/daily_level.h"

#include <gtest/gtest.h>

#include "core/level_factory.h"
#include "core/level_record.h"
#include "generation/level_generator.h"
#include "generation/level_validators.h"
#include "generation/seed_search.h"

namespace {

using namespace std::chrono;

const std::vector<LevelGeneratorParameters>& ShippedSets() {
    static const std::vector<LevelGeneratorParameters> sets =
        LoadLevelGeneratorParameterSets(std::string(VARN_SOURCE_CONTENT_DIR) + "/generator");
    return sets;
}

const LevelGeneratorParameters& SetWithID(int id) {
    for (const LevelGeneratorParameters& set : ShippedSets())
        if (set.id == id)
            return set;
    throw std::out_of_range("no set " + std::to_string(id));
}

DailyDate Date(const char* text) {
    return ParseDailyDate(text).value();
}

std::string GridOf(const LevelModel& level) {
    return WriteLevelRecord(LevelFactory::SerializeLevelModel(level)).dump();
}

TEST(DailyDate, ReadsOnlyCalendarDaysWrittenYYYYMMDD) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2026-12-24", true},  {"2024-02-29", true},   {"2000-02-29", true},
        {"1970-01-01", true},  {"2025-02-29", false},  {"1900-02-29", false},
        {"2026-04-31", false}, {"2026-13-01", false},  {"2026-00-10", false},
        {"2026-01-00", false}, {"2026-1-05", false},   {"26-01-05", false},
        {"2026/01/05", false}, {"2026-01-05x", false}, {" 2026-01-05", false},
        {"+026-01-05", false}, {"2026-0a-05", false},  {"", false},
    };
    for (const Case& c : cases) {
        const auto date = ParseDailyDate(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << c.text;
        if (date) {
            EXPECT_EQ(FormatDailyDate(*date), c.text);
        }
    }
}

TEST(DailyDate, LevelNumberCountsDaysAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(DailyLevelNumber(Date("1970-01-01")), 0);
    EXPECT_EQ(DailyLevelNumber(Date("1970-02-01")), 31);
    EXPECT_EQ(DailyLevelNumber(Date("1971-01-01")), 365);
    // 30 years with the leap days of 1972..1996 and 2000 not yet reached: 30 * 365 + 7.
    EXPECT_EQ(DailyLevelNumber(Date("2000-01-01")), 10957);
    EXPECT_EQ(DailyLevelNumber(Date("2000-03-01")), 10957 + 31 + 29);
    EXPECT_EQ(DailyLevelNumber(Date("2027-01-01")) - DailyLevelNumber(Date("2026-12-31")), 1);
    EXPECT_EQ(DailyLevelNumber(Date("1969-12-31")), -1);
}

TEST(DailyDate, WeekdayPicksTheSetFromSmallOnMondayToLargeOnSunday) {
    // 2026-12-21 was a Monday.
    const char* week[] = {"2026-12-21", "2026-12-22", "2026-12-23", "2026-12-24",
                          "2026-12-25", "2026-12-26", "2026-12-27"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(DailyParametersID(Date(week[i])), i + 1) << week[i];
    EXPECT_EQ(DailyParametersID(Date("2027-01-04")), 1);  // a Monday after the year's end
    EXPECT_EQ(DailyParametersID(Date("2000-01-01")), 6);  // a Saturday
}

struct GoldenDay {
    const char* date;
    int32_t seed;
};

// Written down from a first run (see the file's opening paragraph); Thursday to Sunday again once
// the generator refused levels with fewer paths than their set's least colour count (their old
// levels had fewer paths than their sets ask).
const GoldenDay GOLDEN_WEEK[] = {
    {"2026-12-21", 31212112},  {"2026-12-22", 16647244}, {"2026-12-23", 20810030},
    {"2026-12-24", 62433447},  {"2026-12-25", 62436519}, {"2026-12-26", 62439239},
    {"2026-12-27", 208141881},
};

TEST(DailyLevel, AGoldenWeekOfValidLevelsDifferentEachDay) {
    std::vector<std::string> grids;
    for (const GoldenDay& golden : GOLDEN_WEEK) {
        const DailyDate date = Date(golden.date);
        const DailyLevel daily = FindDailyLevel(date, ShippedSets());
        EXPECT_EQ(daily.seed, golden.seed) << golden.date;
        ASSERT_NE(daily.level, nullptr);
        EXPECT_EQ(daily.parametersID, DailyParametersID(date));
        // The level is the set's level for that seed, and it passes every check again.
        const LevelGeneratorParameters& set = SetWithID(daily.parametersID);
        LevelGenerator generator;
        generator.Initialize(set);
        const auto rebuilt = generator.Generate(daily.seed);
        ASSERT_NE(rebuilt, nullptr) << golden.date;
        EXPECT_EQ(GridOf(*rebuilt), GridOf(*daily.level)) << golden.date;
        EXPECT_TRUE(LevelWinnableValidator().Validate(*daily.level, 0)) << golden.date;
        // Within the set's block of seeds for that day's level number.
        const int32_t blockStart = SeedSearch::SeedFor(daily.levelNumber, set.maxSeedPerLevel, 0);
        EXPECT_GE(daily.seed - blockStart, 0);
        EXPECT_LT(daily.seed - blockStart, set.maxSeedPerLevel);
        grids.push_back(GridOf(*daily.level));
    }
    // The same weekday a week later has the same set and still another level.
    grids.push_back(GridOf(*FindDailyLevel(Date("2026-12-28"), ShippedSets()).level));
    for (std::size_t i = 0; i < grids.size(); ++i)
        for (std::size_t j = i + 1; j < grids.size(); ++j)
            EXPECT_NE(grids[i], grids[j]) << "days " << i << " and " << j;
}

TEST(DailyLevel, AMissingSetIsNamedWithTheDate) {
    std::vector<LevelGeneratorParameters> sets = ShippedSets();
    std::erase_if(sets, [](const LevelGeneratorParameters& set) { return set.id == 4; });
    try {
        FindDailyLevel(Date("2026-12-24"), sets);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "daily level 2026-12-24: no parameter set with id 4");
    }
}

}  // namespace
