// The rating prompt's rules: it is offered at most once a local calendar day, at most maxTryCount
// times, only after minLevelsCompleted levels are completed, and never again once the player has
// pressed the rate button. What it remembers is stored: "Rater.RateClicked", "Rater.TryCount" and
// "Rater.ShowDay" (the day of the year, 1 to 366, of the last prompt; 0 before the first).
//
// One instance in the context; "today" comes from the bound clock (tests bind a manual one).
#pragma once

#include "framework/custom_pp.h"
#include "framework/injection_container.h"
#include "platform/device/clock.h"
#include "progression/level_packs_model.h"
#include "screens/rater_config.h"
#include "screens/rater_service.h"

namespace VarnFramework::Rater {

class RaterModel final : public Context::Injectable {
  public:
    bool CanShow();
    // Shows the prompt when CanShow, counting the try and remembering today; says whether it did.
    bool TryShowRater();
    // The player chose to rate: the service opens the store, and the prompt is never offered again.
    void RateClicked();

  private:
    Context::Inject<LevelPacks::LevelPacksModel> levelPacksModel{this};
    Context::Inject<RaterConfig> raterConfig{this};
    Context::Inject<IRaterService> raterService{this};
    Context::Inject<platform::IClock> clock{this};

    Storage::BoolPP rateClicked{"Rater.RateClicked", false};
    Storage::IntPP tryCount{"Rater.TryCount", 0};
    Storage::IntPP showDay{"Rater.ShowDay", 0};
};

}  // namespace VarnFramework::Rater
