/*
 * Converts between time points and LocalTime by way of the C library's std::tm. ToLocalTime and
 * FromLocalTime follow the process's time zone, while ManualClock applies its own offset and reads
 * the result as UTC.
 */
#include "platform/device/clock.h"

#include <ctime>

namespace platform {
namespace {

// std::tm counts years from 1900, and months and days of the year from 0: 124, 11 and 365 become
// 2024, 12 and 366.
LocalTime FromTm(const std::tm& calendar) {
    return {calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday, calendar.tm_yday + 1,
            calendar.tm_hour,        calendar.tm_min,     calendar.tm_sec};
}

}  // namespace

LocalTime ToLocalTime(WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return FromTm(calendar);
}

std::optional<WallTime> FromLocalTime(const LocalTime& local) {
    std::tm calendar{};
    calendar.tm_year = local.year - 1900;
    calendar.tm_mon = local.month - 1;
    calendar.tm_mday = local.day;
    calendar.tm_hour = local.hour;
    calendar.tm_min = local.minute;
    calendar.tm_sec = local.second;
    calendar.tm_isdst = -1;  // the zone's rule for that day decides
    // mktime rewrites its argument, so the comparison below needs this copy. Month 13 of 2025
    // comes back as January 2026 and is refused.
    const std::tm asked = calendar;
    const std::time_t seconds = std::mktime(&calendar);
    // mktime carries fields over (31 February becomes 3 March): that is no calendar time.
    if (seconds == -1 || calendar.tm_year != asked.tm_year || calendar.tm_mon != asked.tm_mon ||
        calendar.tm_mday != asked.tm_mday)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

LocalTime ManualClock::LocalAt(WallTime time) const {
    // With an offset of 60 minutes, 23:30 UTC becomes 00:30 of the next day before gmtime_r splits
    // it.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time + utcOffset_);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return FromTm(calendar);
}

}  // namespace platform
