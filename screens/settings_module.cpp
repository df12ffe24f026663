/*
 * Connects the settings button and the three switches to their mediators; a click on the button
 * creates the window and shows it.
 */
#include "screens/settings_module.h"

#include "screens/audio_toggle_mediator.h"
#include "screens/color_symbols_toggle.h"
#include "screens/settings_button.h"
#include "screens/settings_window.h"

namespace VarnFramework {

void Home::SettingsButtonMediator::OnClick() {
    windowFactory->CreateWindow<Settings::SettingsWindow>().Show(0);
}

void Settings::SettingsModule::MapBindings() {
    mediationBinder->Bind<Home::SettingsButton>().To<Home::SettingsButtonMediator>();
    mediationBinder->Bind<SfxToggle>().To<SfxToggleMediator>();
    mediationBinder->Bind<MusicToggle>().To<MusicToggleMediator>();
    injectionBinder->Bind<ColorSymbolsModel>();
    mediationBinder->Bind<ColorSymbolsToggle>().To<ColorSymbolsToggleMediator>();
}

void Settings::SettingsModule::Initialize() {
    // Done at start-up, so symbols switched on in an earlier run reach the board before the
    // settings window is ever opened.
    GetInstance<ColorSymbolsModel>().Init();
}

}  // namespace VarnFramework
