/*
 * Binds the configuration classes, picks the remote service from the address in the app settings,
 * and makes each chosen configuration asset injectable. Loading waits for Initialize, so that
 * other modules can register their classes with the loader while bindings are mapped.
 */
#include "framework/config_module.h"

#include "core/log.h"
#include "framework/app_settings.h"
#include "framework/config_loader.h"
#include "framework/config_model.h"
#include "framework/http_remote_config_service.h"
#include "platform/device/device.h"

namespace VarnFramework::Config {

namespace {

std::unique_ptr<IRemoteConfigService> MakeRemoteConfigService(const std::filesystem::path& folder,
                                                              const platform::IClock& clock) {
    const std::string url = LoadAppSettings(folder / "app_settings.json").remoteConfigUrl;
    if (url.empty()) {
        Log("[Config] No remote config address is set; remote configuration is off.");
    } else if (!IsFetchableUrl(url)) {
        LogWarning(
            "[Config] The remote config address is not an http or https address; remote "
            "configuration is off.");
    } else {
        return std::make_unique<HttpRemoteConfigService>(url, platform::DEVELOPMENT_BUILD, clock);
    }
    return std::make_unique<NullRemoteConfigService>();
}

}  // namespace

void ConfigModule::MapBindings() {
    injectionBinder->Bind<ConfigLoader>();
    injectionBinder->Bind<ConfigModel>();
    injectionBinder->Bind<ConfigChangedSignal>();
    // Needs the loader bound above, because the settings file lies in its folder. The module owns
    // the service; the container is only given a reference to it.
    remoteConfigService = MakeRemoteConfigService(GetInstance<ConfigLoader>().Folder(), clock);
    injectionBinder->BindValue(*remoteConfigService);
}

void ConfigModule::Initialize() {
    ConfigModel& model = GetInstance<ConfigModel>();
    model.Init();
    // The key is the run-time class, so the pointer must be to the whole object of that class;
    // dynamic_cast to void* yields exactly that address.
    for (AbstractConfig* config : model.GetAllConfigs())
        injectionBinder->BindValue(typeid(*config), dynamic_cast<void*>(config), nullptr);
}

}  // namespace VarnFramework::Config
