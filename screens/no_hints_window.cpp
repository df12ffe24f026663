#include "screens/no_hints_window.h"

namespace VarnFramework::NoHints {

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
    tryShowAd->Dispatch(Ads::AdPlacement::Hints);
}

void WatchAdButtonMediator::OnAdComplete(const Ads::AdResultData& result) {
    if (result.placement == Ads::AdPlacement::Hints && result.result == Ads::AdResult::Finished)
        economyModel->AddHint();
    windowModel->Hide(view->ParentWindow());
}

void GoToMarketButtonMediator::OnClick() {
    showTab->Dispatch(Tabs::TabType::Marketplace);
    windowModel->Hide(view->ParentWindow());
}

void ShowNoHintsWindowCommand::Execute() {
    windowFactory->CreateWindow<NoHintsWindow>().Show(0);
}

}  // namespace VarnFramework::NoHints
