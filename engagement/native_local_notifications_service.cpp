/*
 * Keeps the scheduled notifications in memory and mirrors them to a JSON file. Initialize loads
 * the list and reports the notification the run was opened from; clearing and scheduling each
 * start a routine that waits some frames, changes the list and rewrites the whole file. Initialize
 * has to come first, since a write made before the load would replace the stored entries with only
 * the new ones.
 */
#include "engagement/native_local_notifications_service.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/json_fields.h"
#include "core/json_text.h"
#include "core/log.h"
#include "framework/routine_runner.h"

namespace VarnFramework::LocalNotifications {
namespace {

platform::Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await platform::NextFrame();
}

}  // namespace

std::string FormatLocalTime(const platform::LocalTime& time) {
    // The usual form, such as 2027-01-02T10:00:00, takes 19 characters and the terminator;
    // snprintf cuts off anything longer than the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

void NativeLocalNotificationsService::Initialize() {
    Read();
    if (!openedFrom)
        return;
    const int id = *openedFrom;
    const bool inSchedule =
        std::any_of(held.notifications.begin(), held.notifications.end(),
                    [id](const HeldNotification& n) { return n.generalNotificationID == id; });
    if (!inSchedule) {
        LogWarning("[LocalNotifications] Notification " + std::to_string(id) + " is not in " +
                   file.string() + "; reported as touched all the same.");
    }
    CallbackExtensions::Dispatch(NotificationClicked, id);
}

void NativeLocalNotificationsService::ClearNotifications() {
    RoutineRunner::StartRoutine(ClearLater(alive));
}

void NativeLocalNotificationsService::ScheduleNotifications(
    std::vector<LocalNotificationData> notifications) {
    RoutineRunner::StartRoutine(ScheduleLater(alive, std::move(notifications)));
}

platform::Routine NativeLocalNotificationsService::ClearLater(std::weak_ptr<const bool> alive) {
    co_await WaitFrames(CLEAR_WAIT_FRAMES);
    // The parameter hides the member of the same name, so this check reads the routine's own copy,
    // not a field of a service that may have been destroyed during the wait.
    if (alive.expired())
        co_return;
    held.notifications.clear();
    Write();
}

platform::Routine NativeLocalNotificationsService::ScheduleLater(
    std::weak_ptr<const bool> alive, std::vector<LocalNotificationData> notifications) {
    co_await WaitFrames(SCHEDULE_WAIT_FRAMES);
    if (alive.expired())
        co_return;
    for (LocalNotificationData& n : notifications) {
        // Entries are appended and ids are not compared, so earlier ones stay unless a clear ran
        // first.
        held.notifications.push_back({.time = FormatLocalTime(n.notificationTime),
                                      .generalNotificationID = n.generalNotificationID,
                                      .title = std::move(n.title),
                                      .text = std::move(n.text)});
    }
    Write();
}

void NativeLocalNotificationsService::Read() {
    held = {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;  // nothing scheduled yet
    try {
        FromJson(ReadJsonText(in), held);
    } catch (const std::exception& error) {
        held = {};
        LogWarning("[LocalNotifications] " + file.string() + " cannot be read (" + error.what() +
                   "); it counts as holding no notification.");
    }
}

void NativeLocalNotificationsService::Write() const {
    // Written aside and renamed, so a reader never sees half a list.
    const std::filesystem::path part = file.string() + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << ToJson(held).dump(2) << "\n";
    // Closing flushes the buffer, so a late write failure shows in the stream before the rename.
    out.close();
    std::error_code error;
    // A failed stream skips the rename, which leaves the old file in place and the error code
    // empty.
    if (!out || (std::filesystem::rename(part, file, error), error)) {
        LogError("[LocalNotifications] " + file.string() + " cannot be written" +
                 (error ? " (" + error.message() + ")" : std::string()) +
                 "; the device's notifications are not changed.");
    }
}

}  // namespace VarnFramework::LocalNotifications
