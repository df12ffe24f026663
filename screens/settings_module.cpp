#include "screens/settings_module.h"

#include "screens/audio_toggle_mediator.h"
#include "screens/settings_button.h"
#include "screens/settings_window.h"

namespace VarnFramework {

void Home::SettingsButtonMediator::OnClick() {
    windowFactory->CreateWindow<Settings::SettingsWindow>().Show(0);
    auto shown = Analytics::AnalyticsEvent::Create("SettingsWindowShow");
    shown.Parameter("tab", Tabs::TabTypeName(tabModel->currentTab));
    analyticsService->LogEvent(shown);
}

void Settings::SettingsModule::MapBindings() {
    mediationBinder->Bind<Home::SettingsButton>().To<Home::SettingsButtonMediator>();
    mediationBinder->Bind<SfxToggle>().To<SfxToggleMediator>();
    mediationBinder->Bind<MusicToggle>().To<MusicToggleMediator>();
}

}  // namespace VarnFramework
