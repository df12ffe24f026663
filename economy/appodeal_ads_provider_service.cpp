/*
 * Turns the SDK's close callbacks into completions for the game. TryShowAd checks readiness,
 * remembers the placement and asks for the advert; the close callback stores the outcome and
 * raises a flag. The end-of-frame routine takes the flag and calls OnAdComplete, so the game hears
 * of it from the routine runner and not from the SDK's thread. Init comes first: without it a
 * close has neither a listener nor a routine to report it.
 */
#include "economy/appodeal_ads_provider_service.h"

#include "core/log.h"
#include "framework/routine_runner.h"

namespace VarnFramework::Ads {

namespace {

void LogEvent(const std::string& event) {
    Log("[AppodealAdsProviderService] " + event);
}

}  // namespace

AppodealAdsProviderService::AppodealAdsProviderService(IAppodealSdk& sdk,
                                                       const AdsProviderConfig& providerConfig,
                                                       const AppodealConfig& appodealConfig)
    : sdk(sdk), providerConfig(providerConfig), appodealConfig(appodealConfig) {}

AppodealAdsProviderService::~AppodealAdsProviderService() {
    // The routine reads this object's fields, so it must not be resumed once they are gone.
    RoutineRunner::StopRoutine(completion);
}

void AppodealAdsProviderService::Init() {
    completion = RoutineRunner::StartRoutine(CompleteAtEndOfFrames());
    for (const std::string& network : appodealConfig.disabledNetworks) {
        LogEvent("disabling network: " + network);
        sdk.disableNetwork(network);
    }
    sdk.disableLocationPermissionCheck();
    sdk.disableWriteExternalStoragePermissionCheck();
    sdk.initialize(providerConfig.AppID(), AD_TYPES);
    sdk.setInterstitialCallbacks(this);
    sdk.setRewardedVideoCallbacks(this);
}

int AppodealAdsProviderService::AdType(AdPlacement placement) {
    return IsRewarded(placement) ? APPODEAL_REWARDED_VIDEO : APPODEAL_INTERSTITIAL;
}

const std::string* AppodealAdsProviderService::PlacementID(AdPlacement placement) {
    if (const AdPlacementData* data = providerConfig.GetAdPlacementData(placement))
        return &data->ID();
    // insert reports true only for a placement not yet in the set, so polling IsAdReady does not
    // repeat the error.
    if (reportedMissing.insert(placement).second)
        LogError("[AppodealAdsProviderService] AdsProviderConfig has no placement " +
                 PlacementName(placement) + "; no advert is shown for it.");
    return nullptr;
}

bool AppodealAdsProviderService::IsAdReady(AdPlacement placement) {
    const std::string* id = PlacementID(placement);
    // The null test comes first because canShow needs the dereferenced name.
    return id && sdk.isLoaded(AdType(placement)) && sdk.canShow(AdType(placement), *id);
}

bool AppodealAdsProviderService::TryShowAd(AdPlacement placement) {
    if (!IsAdReady(placement))
        return false;
    // Only this method and the completion routine touch this field, not the SDK's callbacks, so it
    // is no atomic.
    lastUsedPlacement = placement;
    // IsAdReady has just found the name, so this second lookup is not null.
    sdk.show(AdType(placement), *PlacementID(placement));
    return true;
}

platform::Routine AppodealAdsProviderService::CompleteAtEndOfFrames() {
    for (;;) {
        co_await platform::EndOfFrame();
        // exchange reads and clears in one step: a close that arrives just after it keeps its flag
        // for the next frame.
        if (!shouldFireCallback.exchange(false))
            continue;
        const AdResult result = adFinished.exchange(false) ? AdResult::Finished : AdResult::Skipped;
        if (OnAdComplete)
            OnAdComplete({lastUsedPlacement, result, ProviderID()});
    }
}

void AppodealAdsProviderService::onInterstitialLoaded(bool) {
    LogEvent("OnInterstitialLoaded");
}
void AppodealAdsProviderService::onInterstitialFailedToLoad() {
    LogEvent("onInterstitialFailedToLoad");
}
void AppodealAdsProviderService::onInterstitialShown() {
    LogEvent("onInterstitialShown");
}
void AppodealAdsProviderService::onInterstitialClosed() {
    LogEvent("onInterstitialClosed");
    // The outcome is written before the flag. The routine reads them in the opposite order, so a
    // raised flag means the outcome is already there.
    adFinished = true;
    shouldFireCallback = true;
}
void AppodealAdsProviderService::onInterstitialClicked() {
    LogEvent("onInterstitialClicked");
}
void AppodealAdsProviderService::onInterstitialExpired() {
    LogEvent("onInterstitialExpired");
}
void AppodealAdsProviderService::onRewardedVideoLoaded(bool) {
    LogEvent("onRewardedVideoLoaded");
}
void AppodealAdsProviderService::onRewardedVideoFailedToLoad() {
    LogEvent("onRewardedVideoFailedToLoad");
}
void AppodealAdsProviderService::onRewardedVideoShown() {
    LogEvent("onRewardedVideoShown");
}
void AppodealAdsProviderService::onRewardedVideoFinished(double, const std::string&) {
    // Completion waits for the close, whose argument carries the outcome.
    LogEvent("onRewardedVideoFinished");
}
void AppodealAdsProviderService::onRewardedVideoClosed(bool finished) {
    LogEvent(std::string("onRewardedVideoClosed. Finished: ") + (finished ? "True" : "False"));
    adFinished = finished;
    shouldFireCallback = true;
}
void AppodealAdsProviderService::onRewardedVideoExpired() {
    LogEvent("onRewardedVideoExpired");
}

}  // namespace VarnFramework::Ads
