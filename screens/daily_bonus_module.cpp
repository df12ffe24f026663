/*
 * Wires the daily bonus into the context in two phases: MapBindings registers the config type and
 * the bindings, then Initialize fills in whatever the assets or the scene did not provide. After
 * it, both the config and the reward factory have a binding.
 */
#include "screens/daily_bonus_module.h"

#include "core/log.h"
#include "economy/daily_bonus_model.h"
#include "framework/config_loader.h"
#include "platform/engine/engine.h"

namespace VarnFramework::DailyBonus {

void DailyBonusModule::MapBindings() {
    GetInstance<Config::ConfigLoader>().Register<DailyBonusConfig>();
    injectionBinder->Bind<DailyBonusModel>();
    injectionBinder->Bind<DailyBonusClaimSignal>();
    mediationBinder->Bind<ClaimDailyBonusButton>().To<ClaimDailyBonusButtonMediator>();
}

void DailyBonusModule::Initialize() {
    if (!injectionBinder->HasBinding<DailyBonusConfig>()) {
        LogError("[DailyBonus] There is no DailyBonusConfig asset; no daily bonus is offered.");
        // A default config, owned by the module, lets injections of DailyBonusConfig still
        // resolve.
        missingConfig = std::make_unique<DailyBonusConfig>();
        injectionBinder->BindValue(*missingConfig);
    }
    if (auto* factory =
            platform::Engine::Current().scenes().FindObjectOfType<DailyBonusRewardFactory>()) {
        injectionBinder->BindValue(*factory);
    } else {
        LogWarning("[DailyBonus] The scene has no reward factory; the window shows no reward.");
        // An empty factory takes the scene object's place, so the window's constructor can call it
        // without a check.
        missingFactory = std::make_unique<DailyBonusRewardFactory>();
        injectionBinder->BindValue(*missingFactory);
    }
}

}  // namespace VarnFramework::DailyBonus
