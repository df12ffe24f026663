/*
 * Turns configured day offsets and texts into notifications for the device, and splits a touched
 * notification's general id back into its two parts. Start-up, regained focus and changed
 * configuration all lead to one refresh, which clears the service's list and builds a new one from
 * the current configuration, clock and language. Callbacks are added at initialization and taken
 * off by the destructor, so the configuration and the service must outlive the model.
 */
#include "engagement/local_notifications_model.h"

#include <string>

#include "core/log.h"
#include "engagement/local_notifications_utils.h"
#include "framework/scene_behaviours.h"

namespace VarnFramework::LocalNotifications {
namespace {

using Utils = LocalNotificationsUtils;

// Why an entry cannot be scheduled; empty when it can.
std::string Refusal(int day, int id) {
    // The general id is the id times 100 plus the day, so day 100 of id 7 would give 800, the same
    // as day 0 of id 8.
    if (day < 0 || day > Utils::MAX_DAY_OFFSET)
        return "day offset " + std::to_string(day) + " is not in 0.." +
               std::to_string(Utils::MAX_DAY_OFFSET);
    if (id < 0 || id > Utils::MAX_NOTIFICATION_ID)
        return "notification id " + std::to_string(id) + " is not in 0.." +
               std::to_string(Utils::MAX_NOTIFICATION_ID);
    return {};
}

}  // namespace

LocalNotificationsModel::~LocalNotificationsModel() {
    // Without Initialize no callback was added, so there is nothing to take off.
    if (!initialized)
        return;
    config->OnChanged.Remove<&LocalNotificationsModel::OnConfigChanged>(this);
    if (CallbackList<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged())
        focus->Remove<&LocalNotificationsModel::OnApplicationFocus>(this);
    service->NotificationClicked.Remove<&LocalNotificationsModel::OnNotificationClicked>(this);
}

void LocalNotificationsModel::Initialize() {
    initialized = true;
    config->OnChanged.Add<&LocalNotificationsModel::OnConfigChanged>(this);
    if (CallbackList<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged())
        focus->Add<&LocalNotificationsModel::OnApplicationFocus>(this);
    // Added before the service is initialized, because the service may report during that call the
    // notification the game was opened from.
    service->NotificationClicked.Add<&LocalNotificationsModel::OnNotificationClicked>(this);
    service->Initialize();
    Refresh();
}

void LocalNotificationsModel::OnConfigChanged(Config::AbstractConfig&) {
    Refresh();
}

void LocalNotificationsModel::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        Refresh();
}

void LocalNotificationsModel::OnNotificationClicked(int generalNotificationID) {
    const NotificationClickedData data(
        Utils::GetNotificationIDFromGeneralNotificationID(generalNotificationID),
        Utils::GetNotificationTimeFromGeneralNotificationID(generalNotificationID));
    Log("[LocalNotifications] Opened from notification " + std::to_string(generalNotificationID) +
        " (id " + std::to_string(data.id()) + ", day " + std::to_string(data.time()) + ").");
    notificationClicked->Dispatch(data);
}

void LocalNotificationsModel::Refresh() {
    // Clearing comes before the check, so switching the feature off also removes what was
    // scheduled earlier.
    service->ClearNotifications();
    if (config->Enabled())
        service->ScheduleNotifications(Schedule());
}

std::vector<LocalNotificationData> LocalNotificationsModel::Schedule() const {
    const std::vector<int> days = config->NotificationDays();
    const std::vector<LocalNotificationConfigData> texts =
        dataConfig->GetRandomedNotificationList();
    std::vector<LocalNotificationData> list;
    // Returning here also keeps the modulo below from dividing by zero.
    if (texts.empty()) {
        if (!days.empty())
            LogWarning(
                "[LocalNotifications] No notification texts are configured; none is "
                "scheduled.");
        return list;
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The texts repeat in the same shuffled order when there are more days than texts: with 3
        // texts, index 3 takes text 0 again. A refused entry still uses up its turn.
        const LocalNotificationConfigData& entry = texts[i % texts.size()];
        if (const std::string refusal = Refusal(days[i], entry.id); !refusal.empty()) {
            LogError("[LocalNotifications] notificationDays[" + std::to_string(i) + "]: " +
                     refusal + ", so its id could be taken for another's; it is not scheduled.");
            continue;
        }
        list.push_back(
            {.notificationTime = Utils::GetNotificationTime(
                 *clock, developmentBuild, config->DynamicSchedule(),
                 config->DynamicScheduleHourMin(), config->DynamicScheduleHourMax(), days[i]),
             .generalNotificationID = Utils::AssembleGeneralNotificationID(entry.id, days[i]),
             .title = localizationModel->GetString(entry.title),
             .text = localizationModel->GetString(entry.text)});
    }
    return list;
}

}  // namespace VarnFramework::LocalNotifications
