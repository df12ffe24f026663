/*
 * Checks the clocks and the calendar conversions around one fixed moment, the start of the last
 * day of a leap year, where a small shift changes the year and the day of the year. The
 * ManualClock tests do not depend on the machine's time zone; the conversion tests set TZ
 * themselves.
 */
#include "platform/device/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

using namespace std::chrono_literals;

// 2024-12-31 00:00 UTC; 2024 is a leap year.
constexpr WallTime LAST_DAY_OF_2024{std::chrono::sys_days{std::chrono::year{2024} / 12 / 31}};

struct CalendarCase {
    const char* name;
    std::chrono::system_clock::duration sinceLastDayOf2024;
    std::chrono::minutes utcOffset;
    int year, dayOfYear, hour;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const CalendarCase& c, std::ostream* out) {
    *out << c.name;
}

// The offset is added to the time since 31 December 00:00 UTC: 23:30 plus 60 minutes is 00:30 on 1
// January, while 24:30 minus 60 minutes is still 23:30 on day 366.
const CalendarCase CALENDAR_CASES[] = {
    {"LeapYearEndsOnDay366", 12h, 0min, 2024, 366, 12},
    {"AheadOfUtcIsAlreadyNewYear", 23h + 30min, 60min, 2025, 1, 0},
    {"BehindUtcIsStillLastYear", 24h + 30min, -60min, 2024, 366, 23},
    {"HalfHourZones", 24h, 330min, 2025, 1, 5},
    {"CommonYearEndsOnDay365", 365 * 24h + 12h, 0min, 2025, 365, 12},
};

class ManualClockTest : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(ManualClockTest, GivesTheCalendarOfItsOffset) {
    const CalendarCase& c = GetParam();
    const ManualClock clock(LAST_DAY_OF_2024 + c.sinceLastDayOf2024, c.utcOffset);
    const LocalTime local = clock.Local();
    EXPECT_EQ(local.year, c.year);
    EXPECT_EQ(local.dayOfYear, c.dayOfYear);
    EXPECT_EQ(local.hour, c.hour);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Days, ManualClockTest, ::testing::ValuesIn(CALENDAR_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ManualClockTest, MovesOnlyWhenTold) {
    ManualClock clock(LAST_DAY_OF_2024);
    EXPECT_EQ(clock.Now(), LAST_DAY_OF_2024);
    clock.Advance(25h);
    EXPECT_EQ(clock.Local().month, 1);
    EXPECT_EQ(clock.Local().day, 1);
    EXPECT_EQ(clock.Local().hour, 1);
    clock.Set(LAST_DAY_OF_2024);
    EXPECT_EQ(clock.Local().dayOfYear, 366);
}

// Each test runs in a process of its own, so changing TZ here touches no other test.
TEST(ToLocalTimeTest, FollowsTheProcessTimeZone) {
    setenv("TZ", "UTC-2", 1);  // POSIX writes two hours east of UTC this way
    // Makes the C library read the changed TZ; localtime_r need not do that itself.
    tzset();
    const LocalTime local = ToLocalTime(LAST_DAY_OF_2024 + 23h);
    EXPECT_EQ(local.year, 2025);
    EXPECT_EQ(local.dayOfYear, 1);
    EXPECT_EQ(local.hour, 1);
    EXPECT_EQ(local.minute, 0);
}

TEST(FromLocalTimeTest, IsTheMomentTheZoneShowsThatTime) {
    setenv("TZ", "UTC-2", 1);
    tzset();
    // The fourth field, the day of the year, is ignored and left at 0. 01:00 two hours east of UTC
    // is 23:00 UTC the day before.
    const std::optional<WallTime> firstHourOf2025 = FromLocalTime({2025, 1, 1, 0, 1, 0, 0});
    ASSERT_TRUE(firstHourOf2025);
    EXPECT_EQ(*firstHourOf2025, LAST_DAY_OF_2024 + 23h);
    EXPECT_EQ(ToLocalTime(*firstHourOf2025).dayOfYear, 1);
    // Fields that carry over into the next month name no calendar time.
    EXPECT_FALSE(FromLocalTime({2025, 2, 29, 0, 12, 0, 0}));
    EXPECT_FALSE(FromLocalTime({2025, 13, 1, 0, 12, 0, 0}));
}

TEST(ShiftedClockTest, StartsAtItsTimeAndRunsOn) {
    const ShiftedClock clock(LAST_DAY_OF_2024);
    const WallTime now = clock.Now();
    EXPECT_GE(now, LAST_DAY_OF_2024);
    // The clock runs on during the test, so only a range can be expected.
    EXPECT_LT(now, LAST_DAY_OF_2024 + 1min);
    EXPECT_GE(clock.Now(), now);
}

}  // namespace
}  // namespace platform
