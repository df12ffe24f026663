#include "platform/device/clock.h"

#include <ctime>

namespace platform {
namespace {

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

LocalTime ManualClock::LocalAt(WallTime time) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time + utcOffset_);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return FromTm(calendar);
}

}  // namespace platform
