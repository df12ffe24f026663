/*
 * Wires adverts into the context and turns regained application focus into advert requests.
 * Binding comes first, since Initialize resolves the model, provider and request signal from it.
 * The focus subscription then lasts until the destructor removes it by its token.
 */
#include "economy/ads_module.h"

#include "economy/ads_model.h"
#include "economy/ads_provider_config.h"
#include "economy/try_show_ad_command.h"
#include "framework/config_loader.h"
#include "screens/async_loader.h"

namespace VarnFramework::Ads {

AdsModule::~AdsModule() {
    // Null when Initialize found no manager, in which case no listener was added.
    if (ApplicationFocusManager* manager = focusManager.Get())
        manager->FocusChanged.Remove(focusToken);
}

void AdsModule::MapBindings() {
    injectionBinder->Bind<TryShowAdSignal>();
    injectionBinder->Bind<AdTryShowSignal>();
    injectionBinder->Bind<AdShownSignal>();
    injectionBinder->Bind<AdCompleteSignal>();
    injectionBinder->Bind<IAdsModel, AdsModel>();
    injectionBinder->Bind<IAdsProviderService, NullAdsProviderService>();
    BindSignalToCommand<TryShowAdSignal, TryShowAdCommand>();
    BindSignalToCommand<AdCompleteSignal, AsyncLoader::HideAsyncLoaderCommand>();
    Config::ConfigLoader& configs = GetInstance<Config::ConfigLoader>();
    configs.Register<AdsProviderConfig>();
    configs.Register<AppodealConfig>();
}

void AdsModule::Initialize() {
    // The model installs OnAdComplete here, so a report raised as early as the provider's Init
    // already has a receiver.
    GetInstance<IAdsModel>().Init();
    GetInstance<IAdsProviderService>().Init();
    focusManager = ApplicationFocusManager::Instance();
    if (!focusManager)
        return;
    auto& tryShowAd = GetInstance<TryShowAdSignal>();
    // The listener holds a reference to the signal, which must therefore outlive the subscription.
    focusToken = focusManager->FocusChanged.Add([&tryShowAd](bool hasFocus) {
        if (hasFocus)
            tryShowAd.Dispatch(AdPlacement::Focus);
    });
}

}  // namespace VarnFramework::Ads
