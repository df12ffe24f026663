// The advert configuration assets (content/config/ads_provider_config.json and
// appodeal_config.json): the ad provider's application key and the provider's name of each
// placement, and the ad networks to switch off at start. The iOS values are kept for the assets'
// shape; this platform reads the Android ones.
#pragma once

#include <string>
#include <vector>

#include "economy/ad_signals.h"
#include "framework/abstract_config.h"

namespace VarnFramework::Ads {

struct AdPlacementData {
    AdPlacement placement = AdPlacement::Level;
    std::string androidID;
    std::string iOSID;

    // The provider's name of the placement.
    const std::string& ID() const { return androidID; }

    template <class V>
    void Fields(V& v) {
        v("placement", placement);
        v("androidID", androidID);
        v("iOSID", iOSID);
    }
};

class AdsProviderConfig : public Config::Config<AdsProviderConfig> {
  public:
    std::string androidAppID;
    std::string iOSAppID;
    std::vector<AdPlacementData> placements;

    const std::string& AppID() const { return androidAppID; }
    // The first entry for the placement, or of that provider name; null when none matches.
    const AdPlacementData* GetAdPlacementData(AdPlacement placement) const;
    const AdPlacementData* GetAdPlacementData(const std::string& placementID) const;

    template <class V>
    void Fields(V& v) {
        v("androidAppID", androidAppID);
        v("iOSAppID", iOSAppID);
        v("placements", placements);
    }
};

class AppodealConfig : public Config::Config<AppodealConfig> {
  public:
    std::vector<std::string> disabledNetworks;

    template <class V>
    void Fields(V& v) {
        v("disabledNetworks", disabledNetworks);
    }
};

}  // namespace VarnFramework::Ads
