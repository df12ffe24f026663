/*
 * Decides when the banner back to gameplay appears, moves it and handles its two buttons. A tab or
 * level-pack signal reaches the model, which hides the banner, cancels a waiting showing and may
 * start a new delayed one. The model never touches the view: its show and hide signals go to the
 * mediator, which turns them into tweens. The buttons dispatch the same hide signal.
 */
#include "framework/routine_runner.h"
#include "framework/ui_tweens.h"
#include "screens/back_to_game_model.h"
#include "screens/back_to_game_module.h"
#include "screens/back_to_game_view.h"

namespace VarnFramework::BackToGame {

// A routine still waiting would resume into this object's members, so it must not outlive the
// model.
BackToGameModel::~BackToGameModel() {
    RoutineRunner::StopRoutine(pending);
}

void BackToGameModel::Init() {
    tabConnection = tabShowing->Connect<&BackToGameModel::OnTabShowing>(this);
    packConnection = showLevelPack->Connect<&BackToGameModel::OnShowLevelPack>(this);
}

void BackToGameModel::OnTabShowing(const Tabs::TabType& tab) {
    Reset();
    // currentTab still holds the previous screen here, so it may only be updated after this test.
    // Gameplay to LevelPacks starts a wait; LevelPacks to Marketplace does not.
    if (tab != Tabs::TabType::Gameplay && currentTab == Tabs::TabType::Gameplay &&
        viewCounter.Value() < NUM_VIEWS)
        pending = RoutineRunner::StartRoutine(ShowLater());
    currentTab = tab;
}

void BackToGameModel::OnShowLevelPack(const int&, const float&) {
    Reset();
}

void BackToGameModel::Reset() {
    hideBackToGame->Dispatch();
    RoutineRunner::StopRoutine(pending);
    pending = {};
}

platform::Routine BackToGameModel::ShowLater() {
    co_await platform::WaitSeconds(DELAY);
    // Cleared before the dispatch, so a Reset set off by a listener does not stop the routine that
    // is running. The view is counted only once the wait is over, which keeps cancelled showings
    // out of the count.
    pending = {};
    showBackToGame->Dispatch();
    viewCounter.SetValue(viewCounter.Value() + 1);
}

void BackToGameView::Show(bool animate) {
    const float d = animate ? DURATION : 0;
    Move(startY(), d, platform::Ease::OutBack);
    Fade(1, d / 2, 0);
    group->interactable = true;
    group->catchesTouches = true;
}

// Mirrors Show: the fade waits for half the slide, so of 0.25 s the first 0.125 s moves the banner
// at full alpha.
void BackToGameView::Hide(bool animate) {
    const float d = animate ? DURATION : 0;
    Move(startY() - HIDDEN_OFFSET, d, platform::Ease::InBack);
    Fade(0, d / 2, d / 2);
    group->interactable = false;
    group->catchesTouches = false;
}

// Must first run before anything moves the rect, or a shifted position would be kept as the home
// one. The mediator's Hide(false) at registration does this, as the argument is evaluated before
// Move.
float BackToGameView::startY() {
    if (!cached) {
        startY_ = rect->anchoredPosition.y;
        cached = true;
    }
    return startY_;
}

// Ends a slide still under way, so a Show during a Hide leaves one tween on the position. Fade
// does the same for the group, separately.
void BackToGameView::Move(float y, float duration, platform::Ease ease) {
    Tweens().KillTarget(rect);
    if (duration <= 0) {
        rect->anchoredPosition.y = y;
        return;
    }
    TweenAnchoredPosition(*rect, {rect->anchoredPosition.x, y}, duration).SetEase(ease, OVERSHOOT);
}

void BackToGameView::Fade(float alpha, float duration, float delay) {
    Tweens().KillTarget(group);
    if (duration <= 0) {
        group->alpha = alpha;
        return;
    }
    TweenAlpha(*group, alpha, duration).SetDelay(delay);
}

void BackToGameMediator::OnRegister() {
    showConnection = showBackToGame->Connect<&BackToGameMediator::OnShow>(this);
    hideConnection = hideBackToGame->Connect<&BackToGameMediator::OnHide>(this);
    view->Hide(false);
}

void BackToGameMediator::OnRemove() {
    showConnection = {};
    hideConnection = {};
}

namespace {

void LogClick(const char* name, Analytics::IAnalyticsService& analytics, Tabs::TabType tab) {
    auto click = Analytics::AnalyticsEvent::Create(name);
    click.Parameter("tab", Tabs::TabTypeName(tab));
    analytics.LogEvent(click);
}

}  // namespace

void BackToGameButtonMediator::OnClick() {
    // Logged before the tab changes, so the event names the screen the click came from.
    LogClick("BackToGameClick", *analyticsService, tabModel->currentTab);
    hideBackToGame->Dispatch();
    showTab->Dispatch(Tabs::TabType::Gameplay);
}

void CloseBackToGameButtonMediator::OnClick() {
    LogClick("BackToGameClose", *analyticsService, tabModel->currentTab);
    hideBackToGame->Dispatch();
}

void BackToGameModule::MapBindings() {
    injectionBinder->Bind<ShowBackToGameSignal>();
    injectionBinder->Bind<HideBackToGameSignal>();
    injectionBinder->Bind<BackToGameModel>();
    mediationBinder->Bind<BackToGameView>().To<BackToGameMediator>();
    mediationBinder->Bind<BackToGameButton>().To<BackToGameButtonMediator>();
    mediationBinder->Bind<CloseBackToGameButton>().To<CloseBackToGameButtonMediator>();
}

void BackToGameModule::Initialize() {
    // The signals the model listens to are made first, so that they go after it (the container
    // destroys its instances last made first) and the model can still let go of them.
    GetInstance<Tabs::TabShowingSignal>();
    GetInstance<LevelPacks::ShowLevelPackSignal>();
    GetInstance<BackToGameModel>().Init();
}

}  // namespace VarnFramework::BackToGame
