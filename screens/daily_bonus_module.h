// The daily bonus feature: registers DailyBonusConfig, binds DailyBonusModel, the claim signal and
// the main scene's reward factory (a warning when the scene has none: the window then shows no
// picture), and maps the claim button. Without a DailyBonusConfig asset no bonus is offered (an
// error line says so). The configuration, window and economy modules must come first.
#pragma once

#include <memory>

#include "economy/daily_bonus_config.h"
#include "framework/context_module.h"
#include "screens/daily_bonus_window.h"

namespace VarnFramework::DailyBonus {

class DailyBonusModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;

  private:
    std::unique_ptr<DailyBonusConfig> missingConfig;
    std::unique_ptr<DailyBonusRewardFactory> missingFactory;
};

}  // namespace VarnFramework::DailyBonus
