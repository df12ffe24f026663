// Adverts as the rest of the game sees them: where one may be asked for (AdPlacement), how one
// ended (AdResult), and the signals that ask for one and tell about it. Bound by the ads module
// (economy/ads_module.h) for the whole run:
//   TryShowAdSignal(placement)  a request; TryShowAdCommand answers it
//   AdTryShowSignal(placement)  an advert is about to be asked of the provider (analytics)
//   AdShownSignal(AdShowData)   an advert was handed to the provider for display
//   AdCompleteSignal(AdResultData)  an advert has ended
#pragma once

#include <string>

#include "framework/varn_signal.h"

namespace VarnFramework::Ads {

// `Hints` is the only rewarded placement; `Level` and `Focus` are interstitial ones.
enum class AdPlacement { Level = 0, Hints = 1, Focus = 2 };

inline bool IsRewarded(AdPlacement placement) {
    return placement == AdPlacement::Hints;
}
inline bool IsInterstitial(AdPlacement placement) {
    return !IsRewarded(placement);
}
// "Level", "Hints" or "Focus", as logs and analytics name it.
std::string PlacementName(AdPlacement placement);

enum class AdResult { Finished = 0, Skipped = 1, Failed = 2 };

// "Finished", "Skipped" or "Failed".
std::string ResultName(AdResult result);

struct AdResultData {
    AdPlacement placement;
    AdResult result;
    std::string provider;  // the ProviderID of the provider that served it
};

struct AdShowData {
    AdPlacement placement;
    std::string provider;
};

class TryShowAdSignal : public Context::VarnSignal<AdPlacement> {};
class AdTryShowSignal : public Context::VarnSignal<AdPlacement> {};
class AdShownSignal : public Context::VarnSignal<AdShowData> {};
class AdCompleteSignal : public Context::VarnSignal<AdResultData> {};

}  // namespace VarnFramework::Ads
