// The arithmetic of reminder notifications: a notification's general id joins its configured id
// and its day offset (id * 100 + offset, so an offset must lie in 0..99 for the two to be told
// apart again), and its time is the current local time that many days later, moved into the
// configured hours of the day when the dynamic schedule is on. A development build counts each
// day offset as a minute, so a developer sees the reminders arrive.
#pragma once

#include "platform/device/clock.h"

namespace VarnFramework::LocalNotifications {

struct LocalNotificationsUtils {
    // The day offsets and configured ids a general id can carry without colliding with another.
    static constexpr int MAX_DAY_OFFSET = 99;
    static constexpr int MAX_NOTIFICATION_ID = 21'474'835;  // id * 100 + 99 fits in an int

    // Preconditions: 0 <= notificationTime <= MAX_DAY_OFFSET, 0 <= notificationID <=
    // MAX_NOTIFICATION_ID.
    static int AssembleGeneralNotificationID(int notificationID, int notificationTime) {
        return notificationID * 100 + notificationTime;
    }
    static int GetNotificationIDFromGeneralNotificationID(int id) { return id / 100; }
    static int GetNotificationTimeFromGeneralNotificationID(int id) { return id % 100; }

    // Now plus `daysToSchedule` days on `clock`, in local time. With the dynamic schedule on, a
    // time before hourMin becomes hourMin:00:00 of that day and one at or after hourMax becomes
    // hourMax:00:00 of that day. In a development build: now plus `daysToSchedule` minutes.
    static platform::LocalTime GetNotificationTime(const platform::IClock& clock,
                                                   bool developmentBuild, bool dynamicSchedule,
                                                   int hourMin, int hourMax, int daysToSchedule);
};

}  // namespace VarnFramework::LocalNotifications
