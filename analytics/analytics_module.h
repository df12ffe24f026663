// The last module: analytics. Binds IAnalyticsService to AnalyticsModel, the analytics commands
// to the signals they answer (after the commands other modules bound to them) and UrlButton to
// its mediator, and adds the back ends: the hosted one first, when the app's settings name a
// collector (VARN_ANALYTICS_URL), then the engine's own, which is always there.
#pragma once

#include "framework/context_module.h"
#include "platform/device/clock.h"

namespace VarnFramework::Analytics {

class AnalyticsModule final : public Context::ContextModule {
  public:
    void MapBindings() override;

  private:
    void AddBackEnds();

    platform::SystemClock clock;
};

}  // namespace VarnFramework::Analytics
