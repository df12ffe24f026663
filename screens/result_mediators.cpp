#include "screens/result_mediators.h"

#include "progression/level_utils.h"

namespace VarnFramework::Result {

void ResultContinueButtonMediator::OnClick() {
    tryShowAd->Dispatch(Ads::AdPlacement::Level);
    continueGameplay->Dispatch();
    HideWindow();
}

void ResultRestartButtonMediator::OnClick() {
    tryShowAd->Dispatch(Ads::AdPlacement::Level);
    restartGameplay->Dispatch();
    HideWindow();
}

void PlayStarLevelButtonMediator::OnClick() {
    loadGameplay->Dispatch(Gameplay::Level{LevelUtils::STAR_PACK_ID, view->levelID});
    HideWindow();
}

void ResultModule::MapBindings() {
    mediationBinder->Bind<ResultContinueButton>().To<ResultContinueButtonMediator>();
    mediationBinder->Bind<ResultRestartButton>().To<ResultRestartButtonMediator>();
    mediationBinder->Bind<PlayStarLevelButton>().To<PlayStarLevelButtonMediator>();
}

}  // namespace VarnFramework::Result
