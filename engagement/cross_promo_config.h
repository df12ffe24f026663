// The promotion of the studio's other games: where a promotion may show, the promoted games with
// their weights, links and pictures, and the configuration asset listing them
// (content/config/cross_promo_config.json, which promotes nothing: the feature stays dark until a
// remote configuration lists games).
//
// A game is ready when both its pictures (the promotion window's and the banner's) are loaded;
// the pictures are run-time state, never read from or written to the asset.
#pragma once

#include <string>
#include <vector>

#include "framework/abstract_config.h"
#include "platform/render/sprite.h"

namespace VarnFramework::CrossPromo {

enum class CrossPromoPlacement { Interstitial = 0, Market = 1, Result = 2, Settings = 3 };
enum class CrossPromoType { Banner = 0, Interstitial = 1 };
enum class CrossPromoRandomMode { SameForAll = 0, RandomPerPlacement = 1 };

// The placement's member name ("Market"), as analytics names it.
std::string PlacementName(CrossPromoPlacement placement);

namespace CrossPromoExtensions {
inline CrossPromoType GetCrossPromoType(CrossPromoPlacement placement) {
    return placement == CrossPromoPlacement::Interstitial ? CrossPromoType::Interstitial
                                                          : CrossPromoType::Banner;
}
}  // namespace CrossPromoExtensions

struct CrossPromoPlacementData {
    std::string imageUrl;
    platform::Sprite image;  // texture 0 until loaded
    bool loaded = false;

    template <class V>
    void Fields(V& v) {
        v("imageUrl", imageUrl);
    }
};

struct CrossPromoData {
    std::string gameName;  // the promoted game's identity
    std::string url;       // opened on a click
    float weight = 0;
    CrossPromoPlacementData interstitial;
    CrossPromoPlacementData banner;

    const CrossPromoPlacementData& Placement(CrossPromoType type) const {
        return type == CrossPromoType::Interstitial ? interstitial : banner;
    }
    const platform::Sprite& GetSprite(CrossPromoType type) const { return Placement(type).image; }
    const platform::Sprite& GetSprite(CrossPromoPlacement placement) const {
        return GetSprite(CrossPromoExtensions::GetCrossPromoType(placement));
    }
    const std::string& GetImageUrl(CrossPromoType type) const { return Placement(type).imageUrl; }
    const std::string& GetImageUrl(CrossPromoPlacement placement) const {
        return GetImageUrl(CrossPromoExtensions::GetCrossPromoType(placement));
    }
    bool IsReady() const { return interstitial.loaded && banner.loaded; }

    template <class V>
    void Fields(V& v) {
        v("gameName", gameName);
        v("url", url);
        v("weight", weight);
        v("interstitial", interstitial);
        v("banner", banner);
    }
};

class CrossPromoConfig : public Config::Config<CrossPromoConfig> {
  public:
    CrossPromoRandomMode randomMode = CrossPromoRandomMode::SameForAll;
    int minLevelsCompleted = 0;
    std::vector<CrossPromoData> datas;
    std::vector<CrossPromoPlacement> enabledPlacements;

    bool IsPlacementEnabled(CrossPromoPlacement placement) const;

    template <class V>
    void Fields(V& v) {
        v("randomMode", randomMode);
        v("minLevelsCompleted", minLevelsCompleted);
        v("datas", datas);
        v("enabledPlacements", enabledPlacements);
    }
};

}  // namespace VarnFramework::CrossPromo
