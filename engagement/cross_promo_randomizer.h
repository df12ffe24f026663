// The choice of the promoted game, by weight, among the games that are ready and not clicked
// (a weight of 0 or less is never chosen). SameForAll keeps its choice for every placement until
// that game is clicked; RandomPerPlacement draws anew every time. Draws come from the shared
// random source (generation/random_source.h) through a ModularRandomizer.
//
// Both borrow the configuration and the save record, which must outlive them. A result points
// into the configuration's list and is good until the list changes.
#pragma once

#include "engagement/cross_promo_config.h"
#include "engagement/cross_promo_save.h"

namespace VarnFramework::CrossPromo {

class ICrossPromoRandomizer {
  public:
    virtual ~ICrossPromoRandomizer() = default;
    // The game to show, or null when none can be.
    virtual const CrossPromoData* GetData() = 0;
};

class BaseCrossPromoRandomizer : public ICrossPromoRandomizer {
  public:
    BaseCrossPromoRandomizer(const CrossPromoConfig& config, const CrossPromoSave& save)
        : config(config), save(save) {}

  protected:
    const CrossPromoData* Draw() const;

    const CrossPromoConfig& config;
    const CrossPromoSave& save;
};

class SameForAllCrossPromoRandomizer final : public BaseCrossPromoRandomizer {
  public:
    using BaseCrossPromoRandomizer::BaseCrossPromoRandomizer;
    const CrossPromoData* GetData() override;

  private:
    // Kept by name: the configuration's list may be replaced meanwhile.
    std::string currentGameName;
};

class RandomPerPlacementCrossPromoRandomizer final : public BaseCrossPromoRandomizer {
  public:
    using BaseCrossPromoRandomizer::BaseCrossPromoRandomizer;
    const CrossPromoData* GetData() override { return Draw(); }
};

}  // namespace VarnFramework::CrossPromo
