// The reminder notifications' configuration assets: LocalNotificationsConfig says whether they are
// on, on which day offsets after the player's last visit they come and within which hours of the
// day (content/config/local_notifications_config.json); LocalNotificationsDataConfig holds their
// texts as localization keys with an id each (content/config/local_notifications_data_config.json).
#pragma once

#include <string>
#include <vector>

#include "framework/abstract_config.h"

namespace VarnFramework::LocalNotifications {

class LocalNotificationsConfig final : public Config::Config<LocalNotificationsConfig> {
  public:
    bool Enabled() const { return enabled; }
    bool DynamicSchedule() const { return dynamicSchedule; }
    int DynamicScheduleHourMin() const { return dynamicScheduleHourMin; }
    int DynamicScheduleHourMax() const { return dynamicScheduleHourMax; }
    std::vector<int> NotificationDays() const { return notificationDays; }

    bool enabled = false;
    std::vector<int> notificationDays;
    bool dynamicSchedule = false;
    int dynamicScheduleHourMin = 0;
    int dynamicScheduleHourMax = 24;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("notificationDays", notificationDays);
        v("dynamicSchedule", dynamicSchedule);
        v("dynamicScheduleHourMin", dynamicScheduleHourMin);
        v("dynamicScheduleHourMax", dynamicScheduleHourMax);
    }
};

struct LocalNotificationConfigData {
    int id = 0;
    std::string title;  // localization keys
    std::string text;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("title", title);
        v("text", text);
    }
};

class LocalNotificationsDataConfig final : public Config::Config<LocalNotificationsDataConfig> {
  public:
    std::vector<LocalNotificationConfigData> notifications;

    // A copy of `notifications` in an order drawn from the game's random source: entries are
    // taken out one by one at a uniformly drawn index.
    std::vector<LocalNotificationConfigData> GetRandomedNotificationList() const;

    template <class V>
    void Fields(V& v) {
        v("notifications", notifications);
    }
};

}  // namespace VarnFramework::LocalNotifications
