/*
 * Sets up the feature in two steps. Binding provides the service, the signal and the model and
 * registers the configuration types with the loader; initialization fills in whichever asset is
 * still unbound and then starts the model, which is injected with both.
 */
#include "engagement/local_notifications_module.h"

#include "core/log.h"
#include "engagement/local_notifications_model.h"
#include "engagement/native_local_notifications_service.h"
#include "framework/config_loader.h"
#include "platform/storage/data_folder.h"

namespace VarnFramework::LocalNotifications {
namespace {

// Binds a default asset of class T, kept in `holder`, when the content has none.
template <class T>
void BindMissing(Context::InjectionContainer& container, std::unique_ptr<T>& holder,
                 const char* name) {
    if (container.HasBinding<T>())
        return;
    LogError(std::string("[LocalNotifications] There is no ") + name +
             " asset; no notification is scheduled.");
    // A default configuration is disabled and a default data asset has no texts, so either one
    // leaves the model with nothing to schedule.
    holder = std::make_unique<T>();
    container.BindValue(*holder);
}

}  // namespace

void LocalNotificationsModule::MapBindings() {
    if (!injectionBinder->HasBinding<platform::IClock>())
        injectionBinder->BindValue<platform::IClock>(clock);
    service = std::make_unique<NativeLocalNotificationsService>(platform::DataFolder() /
                                                                "notifications.json");
    injectionBinder->BindValue(*service);
    injectionBinder->Bind<NotificationClickedSignal>();
    injectionBinder->Bind<LocalNotificationsModel>();
    auto& loader = GetInstance<Config::ConfigLoader>();
    loader.Register<LocalNotificationsConfig>();
    loader.Register<LocalNotificationsDataConfig>();
}

void LocalNotificationsModule::Initialize() {
    BindMissing(*injectionBinder, missingConfig, "LocalNotificationsConfig");
    BindMissing(*injectionBinder, missingDataConfig, "LocalNotificationsDataConfig");
    // Comes last, as the model reads its configuration as soon as it starts.
    GetInstance<LocalNotificationsModel>().Initialize();
}

}  // namespace VarnFramework::LocalNotifications
