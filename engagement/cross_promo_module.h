// The promotion of other games: registers CrossPromoConfig, binds CrossPromoModel, the three
// promotion signals and, unless the context has one already, the system clock; maps the
// placement views. Initializing starts the model (its pictures begin to load). Without a
// CrossPromoConfig asset nothing is promoted (an error line says so). The window and level-pack
// modules must come first.
#pragma once

#include <memory>

#include "engagement/cross_promo_config.h"
#include "framework/context_module.h"
#include "platform/device/clock.h"

namespace VarnFramework::CrossPromo {

class CrossPromoModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;

  private:
    platform::SystemClock clock;
    std::unique_ptr<CrossPromoConfig> missingConfig;
};

}  // namespace VarnFramework::CrossPromo
