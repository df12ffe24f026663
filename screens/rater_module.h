// The rating prompt feature: registers RaterConfig, binds the rater model, the store rater service
// and, unless the context has one already, the system clock; maps the RateButton. The advert
// request at the level placement offers the prompt (economy/try_show_ad_command.h). The window
// and level-pack modules must come first.
// Without a RaterConfig asset the prompt is never offered (an error line says so).
#pragma once

#include <memory>

#include "framework/context_module.h"
#include "platform/device/clock.h"
#include "screens/rater_config.h"

namespace VarnFramework::Rater {

class RaterModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;

  private:
    platform::SystemClock clock;
    std::unique_ptr<RaterConfig> missingConfig;
};

}  // namespace VarnFramework::Rater
