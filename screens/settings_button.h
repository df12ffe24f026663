// The home screen's button that opens the settings window: a click makes the window through the
// window factory and shows it at once; showing it logs the analytics event
// "SettingsWindowShow" with the current tab.
#pragma once

#include "analytics/analytics_service.h"
#include "framework/tab_model.h"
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
    Context::Inject<Context::InjectionContainer> injectionBinder{this};
    Context::Inject<Analytics::IAnalyticsService> analyticsService{this};
};

}  // namespace VarnFramework::Home
