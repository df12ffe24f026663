#include "screens/settings_module.h"

#include "screens/audio_toggle_mediator.h"
#include "screens/color_symbols_toggle.h"
#include "screens/settings_button.h"
#include "screens/settings_window.h"

namespace VarnFramework {

void Home::SettingsButtonMediator::OnClick() {
    windowFactory->CreateWindow<Settings::SettingsWindow>().Show(0);
    auto shown = Analytics::AnalyticsEvent::Create("SettingsWindowShow");
    // The tab bar may not be part of the context (a context without tabs shows one screen).
    if (injectionBinder->HasBinding<Tabs::TabModel>())
        shown.Parameter(
            "tab", Tabs::TabTypeName(injectionBinder->GetInstance<Tabs::TabModel>().currentTab));
    analyticsService->LogEvent(shown);
}

void Settings::SettingsModule::MapBindings() {
    mediationBinder->Bind<Home::SettingsButton>().To<Home::SettingsButtonMediator>();
    mediationBinder->Bind<SfxToggle>().To<SfxToggleMediator>();
    mediationBinder->Bind<MusicToggle>().To<MusicToggleMediator>();
    injectionBinder->Bind<ColorSymbolsModel>();
    mediationBinder->Bind<ColorSymbolsToggle>().To<ColorSymbolsToggleMediator>();
}

void Settings::SettingsModule::Initialize() {
    GetInstance<ColorSymbolsModel>().Init();
}

}  // namespace VarnFramework
