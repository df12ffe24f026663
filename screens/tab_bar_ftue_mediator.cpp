/*
 * Sets the tab bar's visibility once from the model on registration, then again on each refresh
 * signal.
 */
#include "screens/tab_bar_ftue_mediator.h"

namespace VarnFramework::FTUE {

void TabBarFTUEMediator::OnRegister() {
    refresh = ftueRefresh->Connect<&TabBarFTUEMediator::OnFTUERefresh>(this);
    OnFTUERefresh(ftueModel->IsFTUE());
}

void TabBarFTUEMediator::OnFTUERefresh(bool isFTUE) {
    view->SetVisible(!isFTUE);
    view->Refresh();
}

}  // namespace VarnFramework::FTUE
