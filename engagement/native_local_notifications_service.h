// The reminder notifications on this platform. A desktop has no notification facility the game
// may schedule into, so the device's list of the game's notifications is a file:
// notifications.json in the data folder holds what a phone would hold (each notification's local
// time, general id, title and text, in the order scheduled):
//     {"notifications":[{"time":"2027-01-02T10:00:00","generalNotificationID":103,
//                        "title":"...","text":"..."}]}
// The player "touches" a notification by starting the game with `varn --notification ID`
// (openedFrom): Initialize reports it through NotificationClicked.
//
// As on a phone, the device calls wait: a clear takes effect two frames after it is asked for and
// a schedule three, both on the shared routine runner, so a clear asked for in the same frame as a
// schedule always comes first. A file that cannot be read is logged and counts as empty (it holds
// nothing but the last schedule, which the game replaces); a file that cannot be written is
// logged. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engagement/local_notifications_service.h"
#include "platform/time/routine.h"

namespace VarnFramework::LocalNotifications {

// One notification as notifications.json holds it.
struct HeldNotification {
    std::string time;  // local, "YYYY-MM-DDTHH:MM:SS"
    int generalNotificationID = 0;
    std::string title;
    std::string text;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("generalNotificationID", generalNotificationID);
        v("title", title);
        v("text", text);
    }
};

struct HeldNotifications {
    std::vector<HeldNotification> notifications;

    template <class V>
    void Fields(V& v) {
        v("notifications", notifications);
    }
};

class NativeLocalNotificationsService final : public ILocalNotificationsService {
  public:
    static constexpr int CLEAR_WAIT_FRAMES = 2;
    static constexpr int SCHEDULE_WAIT_FRAMES = 3;

    // The general id of the notification this run was opened from; set before the context starts.
    static inline std::optional<int> openedFrom;

    // `file` is where the device's list is kept.
    explicit NativeLocalNotificationsService(std::filesystem::path file) : file(std::move(file)) {}

    void Initialize() override;
    void ClearNotifications() override;
    void ScheduleNotifications(std::vector<LocalNotificationData> notifications) override;

  private:
    // The waiting device calls run on the shared runner; `alive` tells them the service is gone.
    platform::Routine ClearLater(std::weak_ptr<const bool> alive);
    platform::Routine ScheduleLater(std::weak_ptr<const bool> alive,
                                    std::vector<LocalNotificationData> notifications);
    void Read();
    void Write() const;

    std::filesystem::path file;
    HeldNotifications held;
    std::shared_ptr<const bool> alive = std::make_shared<bool>(true);
};

// "YYYY-MM-DDTHH:MM:SS".
std::string FormatLocalTime(const platform::LocalTime& time);

}  // namespace VarnFramework::LocalNotifications
