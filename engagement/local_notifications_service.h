// The device's reminder notifications as the game reaches them: clear every notification of the
// game (shown or pending), schedule new ones, and hear of the one the player touched
// (NotificationClicked, with its general id). NullLocalNotificationsService does nothing and never
// reports a touch.
#pragma once

#include <string>
#include <vector>

#include "framework/callback_list.h"
#include "platform/device/clock.h"

namespace VarnFramework::LocalNotifications {

struct LocalNotificationData {
    platform::LocalTime notificationTime;
    int generalNotificationID = 0;
    std::string title;  // in the player's language
    std::string text;
};

class ILocalNotificationsService {
  public:
    virtual ~ILocalNotificationsService() = default;
    virtual void Initialize() = 0;
    virtual void ClearNotifications() = 0;
    virtual void ScheduleNotifications(std::vector<LocalNotificationData> notifications) = 0;

    CallbackList<int> NotificationClicked;
};

class NullLocalNotificationsService final : public ILocalNotificationsService {
  public:
    void Initialize() override {}
    void ClearNotifications() override {}
    void ScheduleNotifications(std::vector<LocalNotificationData>) override {}
};

}  // namespace VarnFramework::LocalNotifications
