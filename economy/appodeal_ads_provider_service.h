// The ad provider for the Appodeal SDK ("Appodeal"), over IAppodealSdk. Init starts the completion
// routine, switches off the configured networks, skips the SDK's two permission checks,
// initializes it with the application key for interstitials and rewarded videos (mask 131) and
// listens to both kinds of advert. `Hints` shows a rewarded video, the other placements an
// interstitial, under the provider name the placement has in AdsProviderConfig.
//
// The SDK's events only log their line and, for a close, set the completion flags (atomics: the
// SDK may call from its own threads). The completion routine, on the shared routine runner, looks
// at the end of every frame: a set flag raises OnAdComplete once with the last placement shown,
// Finished or Skipped (a rewarded video closed early), so two closes in one frame give one
// completion. This provider never reports Failed.
//
// A placement missing from the configuration is a configuration error: one error line, no
// advert for it.
//
// The SDK and both assets must outlive the provider.
#pragma once

#include <atomic>
#include <set>

#include "economy/ads_provider_config.h"
#include "economy/ads_provider_service.h"
#include "economy/appodeal_sdk.h"

namespace VarnFramework::Ads {

class AppodealAdsProviderService final : public IAdsProviderService,
                                         private IInterstitialAdListener,
                                         private IRewardedVideoAdListener {
  public:
    static constexpr int AD_TYPES = APPODEAL_INTERSTITIAL | APPODEAL_REWARDED_VIDEO;

    AppodealAdsProviderService(IAppodealSdk& sdk, const AdsProviderConfig& providerConfig,
                               const AppodealConfig& appodealConfig);
    ~AppodealAdsProviderService() override;

    void Init() override;
    bool IsAdReady(AdPlacement placement) override;
    bool TryShowAd(AdPlacement placement) override;
    std::string ProviderID() const override { return "Appodeal"; }

  private:
    static int AdType(AdPlacement placement);
    // The provider name of the placement; null, after its error line the first time, when the
    // configuration has none.
    const std::string* PlacementID(AdPlacement placement);
    platform::Routine CompleteAtEndOfFrames();

    void onInterstitialLoaded(bool isPrecache) override;
    void onInterstitialFailedToLoad() override;
    void onInterstitialShown() override;
    void onInterstitialClosed() override;
    void onInterstitialClicked() override;
    void onInterstitialExpired() override;
    void onRewardedVideoLoaded(bool isPrecache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;

    IAppodealSdk& sdk;
    const AdsProviderConfig& providerConfig;
    const AppodealConfig& appodealConfig;
    std::atomic<bool> shouldFireCallback = false;
    std::atomic<bool> adFinished = false;
    AdPlacement lastUsedPlacement = AdPlacement::Level;
    std::set<AdPlacement> reportedMissing;
    platform::RoutineHandle completion;
};

}  // namespace VarnFramework::Ads
