// The game's adverts: which placement may show one and showing it through the bound provider.
// Every result the provider reports goes out again as AdCompleteSignal. Interstitial adverts are
// never shown: `Level` and `Focus` only ever lead to the promotion window or the rating prompt
// (TryShowAdCommand); `Hints` shows the rewarded advert.
//
// A single instance of the context, initialized by the ads module before the provider.
#pragma once

#include "economy/ad_signals.h"
#include "economy/ads_provider_service.h"
#include "framework/injection_container.h"

namespace VarnFramework::Ads {

class IAdsModel {
  public:
    virtual ~IAdsModel() = default;
    virtual void Init() = 0;
    // False for interstitial placements; for `Hints` true when `ignoreFill`, otherwise whether the
    // provider has a rewarded advert ready.
    virtual bool CanShow(AdPlacement placement, bool ignoreFill) = 0;
    // Shows an advert when CanShow (with fill) and the provider takes it, then dispatches
    // AdShownSignal; says whether it did.
    virtual bool TryShowAd(AdPlacement placement) = 0;
};

class AdsModel final : public IAdsModel, public Context::Injectable {
  public:
    void Init() override;
    bool CanShow(AdPlacement placement, bool ignoreFill) override;
    bool TryShowAd(AdPlacement placement) override;

  private:
    Context::Inject<IAdsProviderService> provider{this};
    Context::Inject<AdShownSignal> adShown{this};
    Context::Inject<AdCompleteSignal> adComplete{this};
};

}  // namespace VarnFramework::Ads
