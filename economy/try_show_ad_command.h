// TryShowAdCommand: the answer to an advert request. What a placement may show, in order:
//   Level  the promotion window, else the rating prompt, else an advert
//   Focus  the promotion window, else an advert
//   Hints  an advert
// Trying an advert: when the placement can have one (ignoring fill: only `Hints` can) the attempt
// is announced (AdTryShowSignal), and an advert the provider takes puts up the loading overlay,
// which AdCompleteSignal takes down again.
#pragma once

#include "economy/ad_signals.h"
#include "economy/ads_model.h"
#include "engagement/cross_promo_model.h"
#include "framework/varn_command.h"
#include "progression/gameplay_signals.h"
#include "screens/rater_model.h"

namespace VarnFramework::Ads {

class TryShowAdCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    void TryShowAdvert(AdPlacement placement);

    Context::Inject<AdPlacement> placement{this};
    Context::Inject<IAdsModel> adsModel{this};
    Context::Inject<CrossPromo::CrossPromoModel> crossPromoModel{this};
    Context::Inject<Rater::RaterModel> raterModel{this};
    Context::Inject<AdTryShowSignal> adTryShow{this};
    Context::Inject<Gameplay::ShowAsyncLoaderSignal> showAsyncLoader{this};
};

}  // namespace VarnFramework::Ads
