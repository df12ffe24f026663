/*
 * Stands in for an advert provider: it accepts every request and reports it finished at the end of
 * the frame.
 */
#include "core/log.h"
#include "economy/ads_provider_service.h"
#include "framework/routine_runner.h"

namespace VarnFramework::Ads {

NullAdsProviderService::~NullAdsProviderService() {
    // A routine still waiting would resume and read OnAdComplete of a destroyed object.
    for (platform::RoutineHandle handle : completing)
        RoutineRunner::StopRoutine(handle);
}

bool NullAdsProviderService::TryShowAd(AdPlacement placement) {
    // Drops handles of finished routines, so the list does not grow with each advert.
    std::erase_if(completing,
                  [](platform::RoutineHandle handle) { return !RoutineRunner::IsRunning(handle); });
    completing.push_back(RoutineRunner::StartRoutine(CompleteAtEndOfFrame(placement)));
    Log("[Ads] Fake ad shown. Placement: " + PlacementName(placement) + ".");
    return true;
}

platform::Routine NullAdsProviderService::CompleteAtEndOfFrame(AdPlacement placement) {
    // The wait lets TryShowAd return first, so the caller can put up its loading overlay before
    // the completion arrives.
    co_await platform::EndOfFrame();
    if (OnAdComplete)
        OnAdComplete({placement, AdResult::Finished, ProviderID()});
}

}  // namespace VarnFramework::Ads
