/*
 * Gives the promotion window and the rating prompt their turn by placement, and tries an advert
 * when neither takes it.
 */
#include "economy/try_show_ad_command.h"

namespace VarnFramework::Ads {

void TryShowAdCommand::Execute() {
    switch (*placement) {
        case AdPlacement::Level:
            // The rating prompt is tried only if the promotion window did not open, so one request
            // never shows both.
            if (crossPromoModel->TryShowInterstitial() || raterModel->TryShowRater())
                return;
            break;
        case AdPlacement::Focus:
            if (crossPromoModel->TryShowInterstitial())
                return;
            break;
        case AdPlacement::Hints:
            break;
    }
    TryShowAdvert(*placement);
}

void TryShowAdCommand::TryShowAdvert(AdPlacement shown) {
    if (!adsModel->CanShow(shown, true))
        return;
    adTryShow->Dispatch(shown);
    if (adsModel->TryShowAd(shown))
        showAsyncLoader->Dispatch();
}

}  // namespace VarnFramework::Ads
