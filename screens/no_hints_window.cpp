/*
 * Carries the no-hints window from its signal to its closing. A press on the watch button only
 * logs and sends the request; the window stays up until AdCompleteSignal reaches OnAdComplete,
 * which settles the hint and hides it. The market button has nothing to wait for, so it shows the
 * tab and hides the window in the same click.
 */
#include "screens/no_hints_window.h"

#include "analytics/analytics_service.h"
#include "progression/gameplay_model.h"

namespace VarnFramework::NoHints {

namespace {

// "WatchAdClick" and "GoToMarketClick": the level the player wanted a hint in (none in a
// context without the level lifecycle; nothing at all in one without analytics).
void LogClick(Context::InjectionContainer& container, const char* name) {
    if (!container.HasBinding<Analytics::IAnalyticsService>())
        return;
    auto click = Analytics::AnalyticsEvent::Create(name);
    if (container.HasBinding<Gameplay::GameplayModel>()) {
        const Gameplay::Level& level =
            container.GetInstance<Gameplay::GameplayModel>().CurrentLevel();
        click.Parameter("packID", level.first()).Parameter("levelID", level.second());
    }
    container.GetInstance<Analytics::IAnalyticsService>().LogEvent(click);
}

}  // namespace

void WatchAdButton::Update() {
    // The base update runs first, so the advert's readiness is applied after it in each frame.
    CloseWindowButton::Update();
    if (isReady)
        SetInteractable(isReady());
}

void WatchAdButtonMediator::OnRegister() {
    VarnButtonMediator::OnRegister();
    // The callback captures this mediator, so OnRemove must clear it before the mediator goes;
    // Update skips an empty one.
    view->isReady = [this] { return adsModel->CanShow(Ads::AdPlacement::Hints, false); };
    KeepConnection(adCompleteSignal->Connect<&WatchAdButtonMediator::OnAdComplete>(this));
}

void WatchAdButtonMediator::OnRemove() {
    view->isReady = nullptr;
    VarnButtonMediator::OnRemove();
}

void WatchAdButtonMediator::OnClick() {
    LogClick(*injectionBinder, "WatchAdClick");
    tryShowAd->Dispatch(Ads::AdPlacement::Hints);
}

// The hint needs both the Hints placement and a Finished result, while the hide below runs for
// every result.
void WatchAdButtonMediator::OnAdComplete(const Ads::AdResultData& result) {
    if (result.placement == Ads::AdPlacement::Hints && result.result == Ads::AdResult::Finished)
        economyModel->AddHint();
    windowModel->Hide(view->ParentWindow());
}

void GoToMarketButtonMediator::OnClick() {
    LogClick(*injectionBinder, "GoToMarketClick");
    showTab->Dispatch(Tabs::TabType::Marketplace);
    windowModel->Hide(view->ParentWindow());
}

void ShowNoHintsWindowCommand::Execute() {
    windowFactory->CreateWindow<NoHintsWindow>().Show(0);
}

}  // namespace VarnFramework::NoHints
