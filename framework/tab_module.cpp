/*
 * Registers the tab feature's model, signals, command and mediators with the context's binders in
 * one call.
 */
#include "framework/tab_module.h"

#include "framework/tab_bar.h"
#include "framework/tab_model.h"
#include "framework/tab_toggle.h"

namespace VarnFramework::Tabs {

void TabModule::MapBindings() {
    injectionBinder->Bind<TabModel>();
    injectionBinder->Bind<TabShowingSignal>();
    injectionBinder->Bind<TabShownSignal>();
    // The test sees only bindings made before this call, so the order of the modules decides who
    // binds these two signals.
    if (!injectionBinder->HasBinding<LevelPacks::ShowLevelPackSignal>())
        injectionBinder->Bind<LevelPacks::ShowLevelPackSignal>();
    if (!injectionBinder->HasBinding<LevelPacks::HideLevelPackSignal>())
        injectionBinder->Bind<LevelPacks::HideLevelPackSignal>();
    BindSignalToCommand<ShowTabSignal, ShowTabCommand>();
    mediationBinder->Bind<TabToggle>().To<TabToggleMediator>().To<TabToggleBackMediator>();
    mediationBinder->Bind<TabBar>().To<TabBarMediator>();
}

}  // namespace VarnFramework::Tabs
