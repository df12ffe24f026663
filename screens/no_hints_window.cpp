#include "screens/no_hints_window.h"

namespace VarnFramework::NoHints {

namespace {

// "WatchAdClick" and "GoToMarketClick": the level the player wanted a hint in.
void LogClick(Analytics::IAnalyticsService& analytics, const char* name,
              const Gameplay::Level& level) {
    auto click = Analytics::AnalyticsEvent::Create(name)
                     .Parameter("packID", level.first())
                     .Parameter("levelID", level.second());
    analytics.LogEvent(click);
}

}  // namespace

void WatchAdButton::Update() {
    CloseWindowButton::Update();
    if (isReady)
        SetInteractable(isReady());
}

void WatchAdButtonMediator::OnRegister() {
    VarnButtonMediator::OnRegister();
    view->isReady = [this] { return adsModel->CanShow(Ads::AdPlacement::Hints, false); };
    adComplete = adCompleteSignal->Connect<&WatchAdButtonMediator::OnAdComplete>(this);
}

void WatchAdButtonMediator::OnRemove() {
    view->isReady = nullptr;
    adComplete = {};
    VarnButtonMediator::OnRemove();
}

void WatchAdButtonMediator::OnClick() {
    LogClick(*analyticsService, "WatchAdClick", gameplayModel->CurrentLevel());
    tryShowAd->Dispatch(Ads::AdPlacement::Hints);
}

void WatchAdButtonMediator::OnAdComplete(const Ads::AdResultData& result) {
    if (result.placement == Ads::AdPlacement::Hints && result.result == Ads::AdResult::Finished)
        economyModel->AddHint();
    windowModel->Hide(view->ParentWindow());
}

void GoToMarketButtonMediator::OnClick() {
    LogClick(*analyticsService, "GoToMarketClick", gameplayModel->CurrentLevel());
    showTab->Dispatch(Tabs::TabType::Marketplace);
    windowModel->Hide(view->ParentWindow());
}

void ShowNoHintsWindowCommand::Execute() {
    windowFactory->CreateWindow<NoHintsWindow>().Show(0);
}

}  // namespace VarnFramework::NoHints
