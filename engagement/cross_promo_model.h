// The promotion of other games: which game a placement shows, whether a placement may show one,
// and the promotion window, offered at most once a local day in place of an advert.
//
// Init (by the cross-promotion module) makes both randomizers and uses the one of the configured
// mode for the whole run (a later remote change of the mode does not switch it), then loads the
// pictures of every game not clicked through the picture cache, and again whenever the
// configuration changes. A picture that fails leaves its game not ready: it is neither shown nor
// counted.
//
// A single instance of the context; the save is "CrossPromo.Save" (engagement/cross_promo_save.h).
// "Today" comes from the bound clock.
#pragma once

#include <memory>

#include "engagement/cross_promo_config.h"
#include "engagement/cross_promo_randomizer.h"
#include "engagement/cross_promo_save.h"
#include "framework/injection_container.h"
#include "framework/json_save.h"
#include "framework/window_factory.h"
#include "platform/device/clock.h"
#include "progression/level_packs_model.h"

namespace VarnFramework::CrossPromo {

class CrossPromoModel final : public Context::Injectable, public Storage::JSONSave<CrossPromoSave> {
  public:
    CrossPromoModel() : JSONSave("CrossPromo.Save") {}
    ~CrossPromoModel() override;

    void Init();

    // The promotion window (`Interstitial`) also needs a day without it, enough completed levels
    // and its placement enabled. Every placement needs a game that is ready, not clicked and of
    // a weight above 0.
    bool CanShow(CrossPromoPlacement placement);
    // The game to show; null when none can be.
    const CrossPromoData* GetData();
    // The game is never promoted again.
    void SetClicked(const CrossPromoData& data);
    // Shows the promotion window when CanShow(Interstitial) and remembers today; says whether it
    // did. The advert request asks this first on the level and focus placements.
    bool TryShowInterstitial();

  private:
    void OnConfigChanged(Config::AbstractConfig&);
    void LoadImages();
    void LoadImage(const std::string& gameName, CrossPromoType type);

    Context::Inject<CrossPromoConfig> config{this};
    Context::Inject<LevelPacks::LevelPacksModel> levelPacksModel{this};
    Context::Inject<Windows::WindowFactory> windowFactory{this};
    Context::Inject<platform::IClock> clock{this};

    std::unique_ptr<SameForAllCrossPromoRandomizer> sameForAll;
    std::unique_ptr<RandomPerPlacementCrossPromoRandomizer> randomPerPlacement;
    ICrossPromoRandomizer* randomizer = nullptr;
    // The picture cache may answer after the model is gone.
    std::shared_ptr<CrossPromoModel*> self = std::make_shared<CrossPromoModel*>(this);
};

}  // namespace VarnFramework::CrossPromo
