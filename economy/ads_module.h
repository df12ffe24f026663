// The adverts feature: the advert signals, AdsModel as the game's IAdsModel and
// NullAdsProviderService as its provider (no ad SDK exists here), TryShowAdSignal answered by
// TryShowAdCommand and AdCompleteSignal taking down the loading overlay; registers
// AdsProviderConfig and AppodealConfig. Initializing readies the model, then the provider, and
// from then on every regained application focus asks for an advert at the `Focus` placement.
// The window, progress, rater and cross-promotion modules come first.
#pragma once

#include "framework/context_module.h"
#include "framework/scene_behaviours.h"
#include "platform/scene/ref.h"

namespace VarnFramework::Ads {

class AdsModule final : public Context::ContextModule {
  public:
    ~AdsModule() override;

    void MapBindings() override;
    void Initialize() override;

  private:
    platform::Ref<ApplicationFocusManager> focusManager;
    CallbackToken focusToken{};
};

}  // namespace VarnFramework::Ads
