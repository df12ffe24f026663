// The last module: analytics. Binds IAnalyticsService to AnalyticsModel; initializing adds the
// back ends (this build has the engine's only: no hosted analytics SDK exists here).
#pragma once

#include "framework/context_module.h"
#include "platform/device/clock.h"

namespace VarnFramework::Analytics {

class AnalyticsModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;

  private:
    platform::SystemClock clock;
};

}  // namespace VarnFramework::Analytics
