/*
 * Opens the quit window on a press, switches the back handler as tabs change, and ends the
 * engine's run on confirmation.
 */
#include "screens/quit_game.h"

#include "core/log.h"
#include "framework/back_handler.h"
#include "platform/engine/engine.h"

namespace VarnFramework::Quit {

void TryQuitGameButtonMediator::OnRegister() {
    VarnButtonMediator::OnRegister();
    KeepConnection(tabShowing->Connect<&TryQuitGameButtonMediator::OnTabShowing>(this));
    // The signal reports only later changes, so the current tab is applied here to give the
    // handler its right state from the start.
    OnTabShowing(tabModel->currentTab);
}

void TryQuitGameButtonMediator::OnClick() {
    windowFactory->CreateWindow<QuitGameWindow>().Show(0);
}

void TryQuitGameButtonMediator::OnTabShowing(Tabs::TabType tab) {
    if (auto* handler = view->gameObject().GetComponent<Tabs::BackHandler>())
        handler->SetEnabled(tab == Tabs::TabType::Gameplay);
}

void CloseAppButtonMediator::OnClick() {
    Log("[Quit] The player quit from the quit window.");
    platform::Engine::Current().Quit();
}

}  // namespace VarnFramework::Quit
