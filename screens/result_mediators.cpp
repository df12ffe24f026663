/*
 * Turns a click on one of the result window's buttons into signals, then hides the window. The
 * start source is recorded before any signal goes out, so whatever starts the next level can
 * already read it.
 */
#include "screens/result_mediators.h"

#include "analytics/analytics_data_helper.h"
#include "progression/level_utils.h"

namespace VarnFramework::Result {

using Analytics::AnalyticsDataHelper;
using Analytics::GameStartSource;

void ResultContinueButtonMediator::OnClick() {
    AnalyticsDataHelper::gameStartSource = GameStartSource::ResultContinue;
    tryShowAd->Dispatch(Ads::AdPlacement::Level);
    continueGameplay->Dispatch();
    HideWindow();
}

void ResultRestartButtonMediator::OnClick() {
    AnalyticsDataHelper::gameStartSource = GameStartSource::ResultRestart;
    tryShowAd->Dispatch(Ads::AdPlacement::Level);
    restartGameplay->Dispatch();
    HideWindow();
}

void PlayStarLevelButtonMediator::OnClick() {
    AnalyticsDataHelper::gameStartSource = GameStartSource::ResultPlayStar;
    // The level number is read from the button, so this comes before HideWindow: the window and
    // its buttons are destroyed once hidden.
    loadGameplay->Dispatch(Gameplay::Level{LevelUtils::STAR_PACK_ID, view->levelID});
    HideWindow();
}

void ResultModule::MapBindings() {
    mediationBinder->Bind<ResultContinueButton>().To<ResultContinueButtonMediator>();
    mediationBinder->Bind<ResultRestartButton>().To<ResultRestartButtonMediator>();
    mediationBinder->Bind<PlayStarLevelButton>().To<PlayStarLevelButtonMediator>();
}

}  // namespace VarnFramework::Result
