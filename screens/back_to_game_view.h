// The back-to-game banner: BackToGameView slides in from below (and fades in) when
// ShowBackToGameSignal comes, and out again on HideBackToGameSignal; BackToGameMediator connects
// the two, hiding the banner at once when it registers. Its BackToGameButton takes the player to
// the gameplay screen, its CloseBackToGameButton only hides it; both log their click with the
// screen shown ("BackToGameClick", "BackToGameClose", parameter "tab").
#pragma once

#include "analytics/analytics_service.h"
#include "core/scoped_connection.h"
#include "framework/tab_model.h"
#include "framework/tab_signals.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "screens/back_to_game_model.h"

namespace VarnFramework::BackToGame {

class BackToGameView final : public VarnView {
  public:
    static constexpr float DURATION = 0.25f;
    static constexpr float HIDDEN_OFFSET = 300;  // how far below its place the hidden banner is
    static constexpr float OVERSHOOT = 3;

    // Set by the layout; both on the banner's own object.
    platform::RectTransform* rect = nullptr;
    platform::CanvasGroup* group = nullptr;

    // Over DURATION when animated, at once otherwise. Shown, the banner takes touches at once;
    // hidden, it lets them through at once.
    void Show(bool animate);
    void Hide(bool animate);

  private:
    // The anchored Y the layout gave, read on first use.
    float startY();
    void Move(float y, float duration, platform::Ease ease);
    void Fade(float alpha, float duration, float delay);

    float startY_ = 0;
    bool cached = false;
};

class BackToGameMediator final : public Context::VarnMediator<BackToGameView> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    void OnShow() { view->Show(true); }
    void OnHide() { view->Hide(true); }

    Context::Inject<ShowBackToGameSignal> showBackToGame{this};
    Context::Inject<HideBackToGameSignal> hideBackToGame{this};
    ScopedConnection showConnection;
    ScopedConnection hideConnection;
};

class BackToGameButton final : public VarnButton {};
class CloseBackToGameButton final : public VarnButton {};

class BackToGameButtonMediator final : public VarnButtonMediator<BackToGameButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<Tabs::ShowTabSignal> showTab{this};
    Context::Inject<HideBackToGameSignal> hideBackToGame{this};
    Context::Inject<Analytics::IAnalyticsService> analyticsService{this};
    Context::Inject<Tabs::TabModel> tabModel{this};
};

class CloseBackToGameButtonMediator final : public VarnButtonMediator<CloseBackToGameButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<HideBackToGameSignal> hideBackToGame{this};
    Context::Inject<Analytics::IAnalyticsService> analyticsService{this};
    Context::Inject<Tabs::TabModel> tabModel{this};
};

}  // namespace VarnFramework::BackToGame
