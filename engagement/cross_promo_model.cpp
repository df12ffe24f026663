/*
 * Decides whether a promotion can be shown and keeps the pictures it needs loaded. Init builds the
 * randomizers, subscribes to config changes and requests two pictures for each game not yet
 * clicked. Arriving pictures mark their entries as loaded, and CanShow counts a game only once
 * both are there. Clicks and the day of the last interstitial are kept in the save, where later
 * checks read them.
 */
#include "engagement/cross_promo_model.h"

#include <algorithm>

#include "engagement/cross_promo_views.h"
#include "engagement/image_cache.h"

namespace VarnFramework::CrossPromo {

std::string PlacementName(CrossPromoPlacement placement) {
    switch (placement) {
        case CrossPromoPlacement::Interstitial:
            return "Interstitial";
        case CrossPromoPlacement::Market:
            return "Market";
        case CrossPromoPlacement::Result:
            return "Result";
        case CrossPromoPlacement::Settings:
            return "Settings";
    }
    // Reached by a value outside the enum: 7 would give "7".
    return std::to_string(static_cast<int>(placement));
}

bool CrossPromoConfig::IsPlacementEnabled(CrossPromoPlacement placement) const {
    return std::find(enabledPlacements.begin(), enabledPlacements.end(), placement) !=
           enabledPlacements.end();
}

CrossPromoModel::~CrossPromoModel() {
    *self = nullptr;
    // The injected config can still be null here, in which case there is no subscription to
    // remove.
    if (config)
        config->OnChanged.Remove<&CrossPromoModel::OnConfigChanged>(this);
}

void CrossPromoModel::Init() {
    sameForAll = std::make_unique<SameForAllCrossPromoRandomizer>(*config, save);
    randomPerPlacement = std::make_unique<RandomPerPlacementCrossPromoRandomizer>(*config, save);
    config->OnChanged.Add<&CrossPromoModel::OnConfigChanged>(this);
    if (config->randomMode == CrossPromoRandomMode::SameForAll)
        randomizer = sameForAll.get();
    else
        randomizer = randomPerPlacement.get();
    LoadImages();
}

void CrossPromoModel::OnConfigChanged(Config::AbstractConfig&) {
    LoadImages();
}

void CrossPromoModel::LoadImages() {
    for (const CrossPromoData& data : config->datas) {
        // A clicked game is never shown again by CanShow, so its pictures are not requested.
        if (save.IsClicked(data.gameName))
            continue;
        LoadImage(data.gameName, CrossPromoType::Interstitial);
        LoadImage(data.gameName, CrossPromoType::Banner);
    }
}

// The answer finds its game again by name and address: the list may have changed meanwhile.
void CrossPromoModel::LoadImage(const std::string& gameName, CrossPromoType type) {
    // The name comes from LoadImages' walk over this same list, so the search finds an entry.
    const CrossPromoData& data =
        *std::find_if(config->datas.begin(), config->datas.end(),
                      [&](const CrossPromoData& d) { return d.gameName == gameName; });
    // Copied, because the callback compares it after the config entry may have changed.
    const std::string imageUrl = data.GetImageUrl(type);
    std::weak_ptr<CrossPromoModel*> model = self;
    Utils::ImageCache::Load(
        imageUrl, [model, gameName, imageUrl, type](const platform::Sprite& picture) {
            // The callback may outlive the model: the lock fails once self is gone, and the inner
            // pointer is null once destruction has begun.
            const std::shared_ptr<CrossPromoModel*> alive = model.lock();
            if (!alive || !*alive)
                return;
            for (CrossPromoData& entry : (*alive)->config->datas) {
                CrossPromoPlacementData& placement =
                    type == CrossPromoType::Interstitial ? entry.interstitial : entry.banner;
                if (entry.gameName == gameName && placement.imageUrl == imageUrl) {
                    placement.image = picture;
                    placement.loaded = true;
                }
            }
        });
}

bool CrossPromoModel::CanShow(CrossPromoPlacement placement) {
    // Only the interstitial is held to one day, a number of completed levels and the enabled list.
    // With minLevelsCompleted at 5, a player with 4 is refused.
    if (placement == CrossPromoPlacement::Interstitial) {
        if (save.showDay == clock->Local().dayOfYear ||
            levelPacksModel->NumCompletedLevels() < config->minLevelsCompleted ||
            !config->IsPlacementEnabled(CrossPromoPlacement::Interstitial))
            return false;
    }
    // One game suffices, but it must be ready, unclicked and of positive weight; an empty list
    // gives false.
    return std::any_of(config->datas.begin(), config->datas.end(), [&](const CrossPromoData& d) {
        return d.IsReady() && !save.IsClicked(d.gameName) && d.weight > 0;
    });
}

const CrossPromoData* CrossPromoModel::GetData() {
    // Null until Init has chosen a randomizer.
    return randomizer ? randomizer->GetData() : nullptr;
}

void CrossPromoModel::SetClicked(const CrossPromoData& data) {
    save.SetClicked(data.gameName);
    Save();
}

bool CrossPromoModel::TryShowInterstitial() {
    if (!CanShow(CrossPromoPlacement::Interstitial))
        return false;
    windowFactory->CreateWindow<CrossPromoWindow>().Show(0);
    // Recorded once the window is shown: after a showing on day 40, further calls that day fail in
    // CanShow.
    save.showDay = clock->Local().dayOfYear;
    Save();
    return true;
}

}  // namespace VarnFramework::CrossPromo
