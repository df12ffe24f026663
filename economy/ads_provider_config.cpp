/*
 * Finds placement entries by a linear search in stored order, so the earliest of several
 * duplicates wins.
 */
#include "economy/ads_provider_config.h"

#include <algorithm>

namespace VarnFramework::Ads {

namespace {

template <class Match>
const AdPlacementData* FindFirst(const std::vector<AdPlacementData>& placements, Match match) {
    const auto found = std::find_if(placements.begin(), placements.end(), match);
    // Points into the config's own vector: adding or removing entries can leave it dangling.
    return found == placements.end() ? nullptr : &*found;
}

}  // namespace

const AdPlacementData* AdsProviderConfig::GetAdPlacementData(AdPlacement placement) const {
    return FindFirst(placements,
                     [&](const AdPlacementData& d) { return d.placement == placement; });
}

const AdPlacementData* AdsProviderConfig::GetAdPlacementData(const std::string& placementID) const {
    // Compares the Android name exactly, including case; an iOSID is not matched.
    return FindFirst(placements,
                     [&](const AdPlacementData& d) { return d.androidID == placementID; });
}

}  // namespace VarnFramework::Ads
