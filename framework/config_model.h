// The configuration assets of the running game: all of them in load order, and for each class the
// chosen one, which the config module binds as the injectable instance of that class.
//
// Choice rule, in load order: an asset is stored for its exact class when none is stored yet or
// the stored one is a placeholder. So the first non-placeholder asset wins for good, and a stored
// placeholder gives way to the next asset of its class, placeholder or not.
//
// Remote values override assets in memory only: at Init every remote asset gets the values the
// remote service activated in an earlier run, and when new values are activated later every asset
// is tried again, one per frame, before ConfigChangedSignal is dispatched.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/log.h"
#include "framework/abstract_config.h"
#include "framework/config_loader.h"
#include "framework/injection_container.h"
#include "framework/remote_config_service.h"
#include "framework/type_name.h"
#include "framework/varn_signal.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::Config {

class ConfigChangedSignal : public Context::VarnSignal<> {};

class ConfigModel : public Context::Injectable {
  public:
    ~ConfigModel() override;

    // Once, by the config module.
    void Init();

    // The chosen asset of each class, in the order the classes first appeared.
    std::vector<AbstractConfig*> GetAllConfigs() const;

    // The chosen asset of exactly class T; null, after the error "Config of type: {T} not found.",
    // when there is none.
    template <class T>
    T* GetConfig() const {
        for (const auto& [type, config] : configMap) {
            if (type == typeid(T))
                return static_cast<T*>(config);
        }
        LogError("Config of type: " + TypeName<T>() + " not found.");
        return nullptr;
    }

  private:
    void OnRemoteChanged();
    platform::Routine ApplyRemoteValues();

    Context::Inject<IRemoteConfigService> remoteConfigService{this};
    Context::Inject<ConfigChangedSignal> configChanged{this};
    Context::Inject<ConfigLoader> configLoader{this};

    std::vector<std::unique_ptr<AbstractConfig>> configs;  // every asset, in load order
    std::vector<std::pair<std::type_index, AbstractConfig*>> configMap;  // class -> chosen asset
    platform::RoutineHandle applying;
};

}  // namespace VarnFramework::Config
