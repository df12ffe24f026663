// The result window's buttons and the module that maps them. Each button hides the window after
// its action:
//   ResultContinueButton  advert at the level placement, then ContinueGameplaySignal
//   ResultRestartButton   advert at the level placement, then RestartGameplaySignal
//   PlayStarLevelButton   LoadGameplaySignal with (666, its level); never an advert
#pragma once

#include "economy/ad_signals.h"
#include "framework/context_module.h"
#include "framework/varn_button_mediator.h"
#include "framework/window_model.h"
#include "progression/gameplay_signals.h"
#include "screens/result_window.h"

namespace VarnFramework::Result {

template <class Button>
class ResultButtonMediator : public VarnButtonMediator<Button> {
  protected:
    void HideWindow() {
        platform::GameObject* object = &this->view->gameObject();
        while (object && !object->template GetComponent<ResultWindow>())
            object = object->parent();
        if (object)
            windowModel->Hide(object->template GetComponent<ResultWindow>());
    }

    Context::Inject<Ads::TryShowAdSignal> tryShowAd{this};
    Context::Inject<Windows::WindowModel> windowModel{this};
};

class ResultContinueButtonMediator final : public ResultButtonMediator<ResultContinueButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<Gameplay::ContinueGameplaySignal> continueGameplay{this};
};

class ResultRestartButtonMediator final : public ResultButtonMediator<ResultRestartButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<Gameplay::RestartGameplaySignal> restartGameplay{this};
};

class PlayStarLevelButtonMediator final : public ResultButtonMediator<PlayStarLevelButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<Gameplay::LoadGameplaySignal> loadGameplay{this};
};

class ResultModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::Result
