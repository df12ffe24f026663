/*
 * Works out the local time at which a reminder is due, from a clock and the schedule settings.
 */
#include "engagement/local_notifications_utils.h"

#include <chrono>

namespace VarnFramework::LocalNotifications {

platform::LocalTime LocalNotificationsUtils::GetNotificationTime(const platform::IClock& clock,
                                                                 bool developmentBuild,
                                                                 bool dynamicSchedule, int hourMin,
                                                                 int hourMax, int daysToSchedule) {
    using namespace std::chrono;
    if (developmentBuild)
        return clock.LocalAt(clock.Now() + minutes{daysToSchedule});
    platform::LocalTime time = clock.LocalAt(clock.Now() + hours{24 * daysToSchedule});
    if (!dynamicSchedule || (hourMin <= time.hour && time.hour < hourMax))
        return time;
    // Only the hour, minute and second change, so the date stays: with hours 10 to 20, 08:15 moves
    // on to 10:00:00 and 22:40 moves back to 20:00:00.
    time.hour = time.hour < hourMin ? hourMin : hourMax;
    time.minute = 0;
    time.second = 0;
    return time;
}

}  // namespace VarnFramework::LocalNotifications
