/*
 * Turns a calendar date into a level without any state kept between calls. Dates are parsed
 * strictly and formatted back to the same text. The weekday chooses the parameter set and the day
 * count the level number, and FindDailyLevel feeds both to the seed search, so equal dates and
 * sets lead to the same search.
 */
#include "progression/daily_level.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "generation/level_generator.h"
#include "generation/seed_search.h"

namespace {

using namespace std::chrono;

// The digits of text[from, from + count) as a number; none when one is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
    // Does no bounds check: ParseDailyDate makes sure of the ten characters first. "07" runs 0 *
    // 10 + 0, then 0 * 10 + 7, giving 7; a sign or space is refused.
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Monday first: small boards early in the week, the large special-tile sets at the weekend.
constexpr int WEEKDAY_SETS[7] = {1, 2, 3, 4, 5, 6, 7};

}  // namespace

std::optional<DailyDate> ParseDailyDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    if (!year || !month || !day)
        return std::nullopt;
    const DailyDate date{std::chrono::year(*year),
                         std::chrono::month(static_cast<unsigned>(*month)),
                         std::chrono::day(static_cast<unsigned>(*day))};
    // year_month_day accepts impossible combinations on construction; ok() is what turns away
    // month 13 or 2026-04-31.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string FormatDailyDate(DailyDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

DailyDate LocalDailyDate(system_clock::time_point now) {
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so December 2026 arrives as 126 and 11.
    return DailyDate{std::chrono::year(local.tm_year + 1900),
                     std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                     std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

int DailyParametersID(DailyDate date) {
    // iso_encoding() runs from Monday 1 to Sunday 7, hence the minus one for the index: Thursday
    // 2026-12-24 gives 4, reads entry 3 and yields set 4.
    return WEEKDAY_SETS[weekday(sys_days(date)).iso_encoding() - 1];
}

int32_t DailyLevelNumber(DailyDate date) {
    // sys_days counts whole days from the epoch with no time zone involved, so 1970-02-01 is 31
    // and 1969-12-31 is -1.
    return static_cast<int32_t>(sys_days(date).time_since_epoch().count());
}

DailyLevel FindDailyLevel(DailyDate date, const std::vector<LevelGeneratorParameters>& sets) {
    DailyLevel daily;
    daily.date = date;
    daily.parametersID = DailyParametersID(date);
    daily.levelNumber = DailyLevelNumber(date);
    const auto set = std::ranges::find_if(sets, [&](const LevelGeneratorParameters& candidate) {
        return candidate.id == daily.parametersID;
    });
    const std::string name = "daily level " + FormatDailyDate(date);
    if (set == sets.end())
        throw std::runtime_error(name + ": no parameter set with id " +
                                 std::to_string(daily.parametersID));
    // The generator reseeds the shared random source after each attempt; the search itself only
    // depends on (set, level number).
    LevelGenerator generator;
    SeedSearch search(generator, *set, daily.levelNumber);
    // Step() is repeated until it reports the search finished. A runtime_error on the way is
    // thrown again with the date in front, so the message tells which day failed.
    try {
        while (!search.Step()) {
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
    daily.seed = search.Seed();
    // The level is moved into the result, which owns it once the local search is gone.
    daily.level = std::move(search.Level());
    return daily;
}
