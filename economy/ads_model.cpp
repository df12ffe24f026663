/*
 * Filters advert requests by placement and provider readiness, and relays the provider's reports
 * as signals.
 */
#include "economy/ads_model.h"

namespace VarnFramework::Ads {

void AdsModel::Init() {
    // The callback captures this, so the model must outlive the provider's last report.
    provider->OnAdComplete = [this](const AdResultData& result) { adComplete->Dispatch(result); };
}

bool AdsModel::CanShow(AdPlacement placement, bool ignoreFill) {
    if (IsInterstitial(placement))
        return false;
    return ignoreFill || provider->IsAdReady(placement);
}

bool AdsModel::TryShowAd(AdPlacement placement) {
    if (!CanShow(placement, false) || !provider->TryShowAd(placement))
        return false;
    // Sent only once the provider has accepted the advert.
    adShown->Dispatch({placement, provider->ProviderID()});
    return true;
}

}  // namespace VarnFramework::Ads
