/*
 * Wires the promotion into a context in two steps. MapBindings registers the types and the
 * configuration, and Initialize then fetches the model, whose injections need those bindings in
 * place.
 */
#include "engagement/cross_promo_module.h"

#include "core/log.h"
#include "engagement/cross_promo_model.h"
#include "engagement/cross_promo_signals.h"
#include "engagement/cross_promo_views.h"
#include "framework/config_loader.h"

namespace VarnFramework::CrossPromo {

void CrossPromoModule::MapBindings() {
    // A clock bound earlier wins, so a context can decide what the model takes for today.
    if (!injectionBinder->HasBinding<platform::IClock>())
        injectionBinder->BindValue<platform::IClock>(clock);
    injectionBinder->Bind<CrossPromoModel>();
    injectionBinder->Bind<CrossPromoTryShowSignal>();
    injectionBinder->Bind<CrossPromoShowSignal>();
    injectionBinder->Bind<CrossPromoClickSignal>();
    mediationBinder->Bind<CrossPromoPlacementView>().To<CrossPromoPlacementMediator>();
    mediationBinder->Bind<MarketCrossPromoPlacementView>().To<MarketCrossPromoPlacementMediator>();
    GetInstance<Config::ConfigLoader>().Register<CrossPromoConfig>();
}

void CrossPromoModule::Initialize() {
    // The model injects CrossPromoConfig, so an empty one owned by the module has to be bound
    // before the model is fetched below.
    if (!injectionBinder->HasBinding<CrossPromoConfig>()) {
        LogError("[CrossPromo] There is no CrossPromoConfig asset; no game is promoted.");
        missingConfig = std::make_unique<CrossPromoConfig>();
        injectionBinder->BindValue(*missingConfig);
    }
    GetInstance<CrossPromoModel>().Init();
}

}  // namespace VarnFramework::CrossPromo
