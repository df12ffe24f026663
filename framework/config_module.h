// The first module: configuration. Binds the config model, the asset loader, the remote
// configuration service (over HTTP when the app's settings name an http or https address, the
// null service otherwise) and ConfigChangedSignal. Initializing loads the assets and binds each
// chosen one to its own class, so every later module and mediator can inject its configuration.
// Modules that own configuration classes register them with the ConfigLoader in MapBindings.
#pragma once

#include <memory>

#include "framework/context_module.h"
#include "framework/remote_config_service.h"
#include "platform/device/clock.h"

namespace VarnFramework::Config {

class ConfigModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;

  private:
    platform::SystemClock clock;
    std::unique_ptr<IRemoteConfigService> remoteConfigService;
};

}  // namespace VarnFramework::Config
