// Offers the rating prompt when the player goes on to the next level after a win: the moment
// between levels where an interstitial advert would otherwise show. The prompt's own limits
// decide whether it appears.
#pragma once

#include "framework/varn_command.h"
#include "screens/rater_model.h"

namespace VarnFramework::Rater {

class OfferRaterCommand final : public Context::VarnCommand {
  public:
    void Execute() override { raterModel->TryShowRater(); }

  private:
    Context::Inject<RaterModel> raterModel{this};
};

}  // namespace VarnFramework::Rater
