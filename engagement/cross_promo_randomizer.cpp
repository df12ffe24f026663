/*
 * Draws from the configuration and the save as they are at the call, so a click or a new list
 * counts from the next draw.
 */
#include "engagement/cross_promo_randomizer.h"

#include "generation/modular_randomizer.h"

namespace VarnFramework::CrossPromo {

const CrossPromoData* BaseCrossPromoRandomizer::Draw() const {
    ModularRandomizer<const CrossPromoData*> randomizer;
    for (const CrossPromoData& data : config.datas) {
        if (data.IsReady() && !save.IsClicked(data.gameName))
            randomizer.Add(&data, 1, data.weight, 0, true, false);
    }
    randomizer.Initialize();
    return randomizer.CanRandomize() ? randomizer.GetRandom() : nullptr;
}

const CrossPromoData* SameForAllCrossPromoRandomizer::GetData() {
    // The kept name is checked again on each call: once it is clicked, gone from the list or not
    // ready, a new game is drawn and its name replaces it.
    if (!currentGameName.empty() && !save.IsClicked(currentGameName)) {
        for (const CrossPromoData& data : config.datas)
            if (data.gameName == currentGameName && data.IsReady())
                return &data;
    }
    const CrossPromoData* drawn = Draw();
    currentGameName = drawn ? drawn->gameName : "";
    return drawn;
}

}  // namespace VarnFramework::CrossPromo
