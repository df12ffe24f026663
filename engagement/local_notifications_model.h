// The reminder notifications' schedule: one notification for each configured day offset after
// the player's last visit, each with a text from a fresh shuffle of the configured texts, in the
// player's language. At start-up, on every regain of focus and on every change of the
// configuration (a remote override), everything the device holds is cleared and, when the
// feature is enabled, the set is scheduled again from now, so a player who keeps coming back
// never sees one. A touched notification is reported through NotificationClickedSignal.
//
// A day offset outside 0..99 or a configured id outside 0..MAX_NOTIFICATION_ID would give a
// general id that cannot be told apart from another's: such an entry is refused with an error
// line and the rest are scheduled. With day offsets but no texts nothing is scheduled (a warning
// says so).
//
// One instance in the context, initialized once by its module; it leaves the focus relay when it
// goes. Main thread only.
#pragma once

#include <vector>

#include "engagement/local_notifications_config.h"
#include "engagement/local_notifications_service.h"
#include "engagement/local_notifications_signals.h"
#include "framework/injection_container.h"
#include "localization/localization_model.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace VarnFramework::LocalNotifications {

class LocalNotificationsModel final : public Context::Injectable {
  public:
    ~LocalNotificationsModel() override;

    void Initialize();

    // Each day offset counts as a minute (see LocalNotificationsUtils); tests turn it off.
    bool developmentBuild = platform::DEVELOPMENT_BUILD;

  private:
    void OnConfigChanged(Config::AbstractConfig& changed);
    void OnApplicationFocus(bool hasFocus);
    void OnNotificationClicked(int generalNotificationID);
    void Refresh();
    std::vector<LocalNotificationData> Schedule() const;

    Context::Inject<ILocalNotificationsService> service{this};
    Context::Inject<LocalNotificationsConfig> config{this};
    Context::Inject<LocalNotificationsDataConfig> dataConfig{this};
    Context::Inject<Localization::LocalizationModel> localizationModel{this};
    Context::Inject<NotificationClickedSignal> notificationClicked{this};
    Context::Inject<platform::IClock> clock{this};

    bool initialized = false;
};

}  // namespace VarnFramework::LocalNotifications
