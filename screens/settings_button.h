// The home screen's button that opens the settings window: a click makes the window through the
// window factory and shows it at once.
#pragma once

#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/window_factory.h"

namespace VarnFramework::Home {

class SettingsButton final : public VarnButton {};

class SettingsButtonMediator final : public VarnButtonMediator<SettingsButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<Windows::WindowFactory> windowFactory{this};
};

}  // namespace VarnFramework::Home
