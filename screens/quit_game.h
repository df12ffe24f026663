// Quitting the game through a confirmation window. TryQuitGameButon opens the QuitGameWindow at
// once; its BackHandler (when the button's object has one) is enabled only while the gameplay
// screen is shown, so the back key there opens the window. A shown window takes the back key
// first (its fade is drawn on top of the screens), and another screen's back key belongs to the
// tab bar. CloseAppButton, in the window, asks the engine to quit: the run ends after that frame
// and the pending saves are written as the engine goes.
#pragma once

#include "core/scoped_connection.h"
#include "framework/tab_model.h"
#include "framework/tab_signals.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/window.h"
#include "framework/window_factory.h"

namespace VarnFramework::Quit {

class QuitGameWindow final : public Windows::Window {
  public:
    QuitGameWindow() { hideOnFadeClick = true; }
};

class TryQuitGameButon final : public VarnButton {};

class TryQuitGameButtonMediator final : public VarnButtonMediator<TryQuitGameButon> {
  public:
    void OnRegister() override;

  protected:
    void OnClick() override;

  private:
    void OnTabShowing(Tabs::TabType tab);

    Context::Inject<Windows::WindowFactory> windowFactory{this};
    Context::Inject<Tabs::TabModel> tabModel{this};
    Context::Inject<Tabs::TabShowingSignal> tabShowing{this};
};

class CloseAppButton final : public VarnButton {};

class CloseAppButtonMediator final : public VarnButtonMediator<CloseAppButton> {
  protected:
    void OnClick() override;
};

}  // namespace VarnFramework::Quit
