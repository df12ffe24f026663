// What the promotion tells the rest of the game (analytics listens):
//   CrossPromoTryShowSignal(placement)  a placement is about to look for a game to show
//   CrossPromoShowSignal(event)         a placement shows a game
//   CrossPromoClickSignal(event)        the player clicked a shown game
// Bound by the cross-promotion module.
#pragma once

#include <string>

#include "engagement/cross_promo_config.h"
#include "framework/varn_signal.h"

namespace VarnFramework::CrossPromo {

struct CrossPromoEventData {
    CrossPromoPlacement placement;
    std::string gameName;
    std::string imageUrl;  // the picture shown at that placement
};

class CrossPromoTryShowSignal : public Context::VarnSignal<CrossPromoPlacement> {};
class CrossPromoShowSignal : public Context::VarnSignal<CrossPromoEventData> {};
class CrossPromoClickSignal : public Context::VarnSignal<CrossPromoEventData> {};

}  // namespace VarnFramework::CrossPromo
