// The rating prompt: a window asking the player to rate the game, with the RateButton and a button
// to close it. RateButtonMediator logs "RateClick" and hands the click to the rater model.
#pragma once

#include "analytics/analytics_service.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/window.h"
#include "screens/rater_model.h"

namespace VarnFramework::Rater {

class RaterWindow final : public Windows::Window {};

class RateButton final : public VarnButton {};

class RateButtonMediator final : public VarnButtonMediator<RateButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<RaterModel> raterModel{this};
    Context::Inject<Analytics::IAnalyticsService> analyticsService{this};
};

}  // namespace VarnFramework::Rater
