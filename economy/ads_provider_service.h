// An ad provider: the service that loads and shows adverts of one ad network or mediation SDK.
// The ads model (economy/ads_model.h) is its only user; the provider reports every advert's end
// through OnAdComplete, on the main thread.
//
// NullAdsProviderService ("null") is the provider the game binds: no ad SDK exists here, so its
// "advert" is shown at once and completes at the end of the frame as Finished, which keeps the
// rewarded hint loop whole. AppodealAdsProviderService (economy/appodeal_ads_provider_service.h)
// holds the logic for the Appodeal SDK, ready for one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/ad_signals.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::Ads {

class IAdsProviderService {
  public:
    virtual ~IAdsProviderService() = default;

    std::function<void(const AdResultData&)> OnAdComplete;

    virtual void Init() = 0;
    virtual bool IsAdReady(AdPlacement placement) = 0;
    // Hands an advert to the SDK for display; false when none is ready.
    virtual bool TryShowAd(AdPlacement placement) = 0;
    virtual std::string ProviderID() const = 0;
};

class NullAdsProviderService final : public IAdsProviderService {
  public:
    ~NullAdsProviderService() override;

    void Init() override {}
    bool IsAdReady(AdPlacement) override { return true; }
    // Logs "[Ads] Fake ad shown. Placement: {0}."; OnAdComplete follows at the end of the frame.
    bool TryShowAd(AdPlacement placement) override;
    std::string ProviderID() const override { return "null"; }

  private:
    platform::Routine CompleteAtEndOfFrame(AdPlacement placement);

    std::vector<platform::RoutineHandle> completing;
};

}  // namespace VarnFramework::Ads
