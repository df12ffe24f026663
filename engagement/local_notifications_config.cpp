/*
 * Shuffles a copy of the configured notifications by drawing entries out of it, so the configured
 * order stays as it is.
 */
#include "engagement/local_notifications_config.h"

#include "generation/random_source.h"

namespace VarnFramework::LocalNotifications {

std::vector<LocalNotificationConfigData> LocalNotificationsDataConfig::GetRandomedNotificationList()
    const {
    std::vector<LocalNotificationConfigData> left = notifications;
    std::vector<LocalNotificationConfigData> shuffled;
    while (!left.empty()) {
        // The draw must stay below size, as end() holds no entry.
        const auto at = left.begin() + RandomInt(0, static_cast<int32_t>(left.size()));
        shuffled.push_back(std::move(*at));
        left.erase(at);
    }
    return shuffled;
}

}  // namespace VarnFramework::LocalNotifications
