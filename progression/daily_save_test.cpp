// The daily record's rules on sequences of wins written as dates: the streak across month and
// year boundaries and leap days, a missed day, a day solved twice, a damaged record.
#include "progression/daily_save.h"

#include <gtest/gtest.h>

namespace {

// Unwraps the parsed date with no check of its own, so callers must pass a readable calendar date.
// Damaged strings go straight into a record's list instead.
DailyDate Date(const std::string& text) {
    return ParseDailyDate(text).value();
}

// The wins are recorded in the order listed, which need not be calendar order. The stored streak
// is what the save holds after the last win; the current streak is that value judged against
// today.
struct StreakCase {
    const char* name;
    std::vector<const char*> wins;
    int storedStreak;
    const char* today;
    int currentStreak;
};

TEST(DailySave, StreakFollowsConsecutiveCalendarDays) {
    // The two streaks part when days go by. With the last win on 2027-01-01 and today 2027-01-02
    // the 3 still stands, since today can still be solved. With the last win on 2026-12-21 and
    // today 2026-12-23, the 22nd was missed: the save keeps 2 but the current streak is 0.
    const StreakCase cases[] = {
        {"one day", {"2026-12-24"}, 1, "2026-12-24", 1},
        {"across a month", {"2026-01-30", "2026-01-31", "2026-02-01"}, 3, "2026-02-01", 3},
        {"across a year end", {"2026-12-30", "2026-12-31", "2027-01-01"}, 3, "2027-01-02", 3},
        {"a leap day", {"2028-02-28", "2028-02-29", "2028-03-01"}, 3, "2028-03-01", 3},
        {"no leap day", {"2027-02-28", "2027-03-01"}, 2, "2027-03-01", 2},
        {"a gap restarts it", {"2026-12-20", "2026-12-21", "2026-12-23"}, 1, "2026-12-23", 1},
        {"a missed day ends it", {"2026-12-20", "2026-12-21"}, 2, "2026-12-23", 0},
        {"solved twice counts once",
         {"2026-12-23", "2026-12-23", "2026-12-24"},
         2,
         "2026-12-24",
         2},
        {"an earlier day fills the gap",
         {"2026-12-22", "2026-12-24", "2026-12-23"},
         3,
         "2026-12-24",
         3},
        {"nothing solved", {}, 0, "2026-12-24", 0},
    };
    for (const StreakCase& c : cases) {
        DailySave save;
        for (const char* win : c.wins)
            RecordDailyWin(save, Date(win));
        EXPECT_EQ(save.streak, c.storedStreak) << c.name;
        EXPECT_EQ(CurrentDailyStreak(save, Date(c.today)), c.currentStreak) << c.name;
    }
}

TEST(DailySave, KeepsEachSolvedDayOnceInCalendarOrder) {
    DailySave save;
    EXPECT_TRUE(RecordDailyWin(save, Date("2027-01-01")));
    // An earlier day recorded late goes in front of the later one, and the repeat below returns
    // false and leaves the list as it was.
    EXPECT_TRUE(RecordDailyWin(save, Date("2026-12-31")));
    EXPECT_FALSE(RecordDailyWin(save, Date("2027-01-01")));
    EXPECT_EQ(save.solvedDays, (std::vector<std::string>{"2026-12-31", "2027-01-01"}));
    EXPECT_TRUE(IsDailySolved(save, Date("2026-12-31")));
    EXPECT_FALSE(IsDailySolved(save, Date("2026-12-30")));
}

TEST(DailySave, ADamagedRecordCountsOnlyItsReadableDays) {
    DailySave save{.solvedDays = {"2026-12-23", "yesterday", "2026-13-01", "2026-12-23"},
                   .streak = 40};
    EXPECT_TRUE(IsDailySolved(save, Date("2026-12-23")));
    // Three days after the last readable day the stored 40 counts for nothing.
    EXPECT_EQ(CurrentDailyStreak(save, Date("2026-12-26")), 0);
    // Recording a win also cleans the list: the two unreadable entries go and the repeated day
    // stays once. The streak is counted again from the days left, giving 2 and not 41.
    EXPECT_TRUE(RecordDailyWin(save, Date("2026-12-24")));
    EXPECT_EQ(save.solvedDays, (std::vector<std::string>{"2026-12-23", "2026-12-24"}));
    EXPECT_EQ(save.streak, 2);
}

}  // namespace
