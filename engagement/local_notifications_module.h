// The reminder notifications feature: registers its two configuration assets, binds the model,
// NotificationClickedSignal and the notification service (the file-backed one, keeping the
// device's list in notifications.json in the data folder), and the system clock unless the
// context has a clock already; then initializes the model. Without an asset the feature stays off
// (an error line says so).
#pragma once

#include <memory>

#include "engagement/local_notifications_config.h"
#include "engagement/local_notifications_service.h"
#include "framework/context_module.h"
#include "platform/device/clock.h"

namespace VarnFramework::LocalNotifications {

class LocalNotificationsModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;

  private:
    platform::SystemClock clock;
    std::unique_ptr<ILocalNotificationsService> service;
    std::unique_ptr<LocalNotificationsConfig> missingConfig;
    std::unique_ptr<LocalNotificationsDataConfig> missingDataConfig;
};

}  // namespace VarnFramework::LocalNotifications
