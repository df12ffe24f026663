/*
 * Ties the no-hints signal to the command that opens the window, and each button type to the
 * mediator that handles its presses.
 */
#include "screens/no_hints_module.h"

#include "progression/gameplay_signals.h"
#include "screens/no_hints_window.h"

namespace VarnFramework::NoHints {

void NoHintsModule::MapBindings() {
    BindSignalToCommand<Gameplay::ShowNoHintsSignal, ShowNoHintsWindowCommand>();
    mediationBinder->Bind<WatchAdButton>().To<WatchAdButtonMediator>();
    mediationBinder->Bind<GoToMarketButton>().To<GoToMarketButtonMediator>();
}

}  // namespace VarnFramework::NoHints
