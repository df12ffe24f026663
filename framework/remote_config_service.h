// The remote configuration: values fetched at run time that override configuration assets
// flagged as remote, keyed by each asset's configID. OnChanged is raised, on the main thread,
// when newly fetched values have been activated; TryApplyRemote applies the active value of one
// asset, if there is one.
//
// NullRemoteConfigService is bound when no remote source is set up: it applies nothing and never
// raises OnChanged.
#pragma once

#include "core/callback.h"
#include "framework/abstract_config.h"

namespace VarnFramework::Config {

class IRemoteConfigService {
  public:
    virtual ~IRemoteConfigService() = default;
    virtual void Init() = 0;
    // Does nothing for a null or non-remote asset, or when no value is active under its id.
    virtual void TryApplyRemote(AbstractConfig* config) = 0;

    Callback<> OnChanged;
};

class NullRemoteConfigService final : public IRemoteConfigService {
  public:
    void Init() override {}
    void TryApplyRemote(AbstractConfig*) override {}
};

}  // namespace VarnFramework::Config
