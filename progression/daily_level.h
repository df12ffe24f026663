// The daily puzzle's level: one level a calendar date, the same on every machine. The date picks
// the parameter set by its weekday (small boards early in the week, large ones rich in special
// tiles at the weekend) and the level number by its distance from 1970-01-01; the ordinary seed
// search then finds the level, so a daily level is always one the generator's checks accept and
// rebuilds from (set id, seed) like any baked level.
//
// Plain functions on plain data: no engine, no clock. The caller says which date is today.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level_model.h"
#include "generation/level_generator_parameters.h"

using DailyDate = std::chrono::year_month_day;

// A date written YYYY-MM-DD (four-digit year, two-digit month and day); none when the text is not
// exactly that or names no calendar day (2026-02-30).
std::optional<DailyDate> ParseDailyDate(std::string_view text);
// YYYY-MM-DD. Precondition: the date is valid with a four-digit year.
std::string FormatDailyDate(DailyDate date);
// The date in the local time zone of the machine at that moment.
DailyDate LocalDailyDate(std::chrono::system_clock::time_point now);

// The parameter set of the date's weekday: Monday 1 up to Sunday 7.
int DailyParametersID(DailyDate date);
// Days since 1970-01-01 (negative before).
int32_t DailyLevelNumber(DailyDate date);

struct DailyLevel {
    DailyDate date;
    int parametersID = 0;
    int32_t levelNumber = 0;
    int32_t seed = 0;
    std::unique_ptr<LevelModel> level;
};

// Searches the date's level among the sets. Throws std::runtime_error naming the date when its
// parameter set is missing or the set's seed block holds no level.
DailyLevel FindDailyLevel(DailyDate date, const std::vector<LevelGeneratorParameters>& sets);
