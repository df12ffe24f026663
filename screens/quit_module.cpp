/*
 * Pairs the quit feature's two button types with the mediators that act on their presses.
 */
#include "screens/quit_module.h"

#include "screens/quit_game.h"

namespace VarnFramework::Quit {

void QuitModule::MapBindings() {
    mediationBinder->Bind<TryQuitGameButon>().To<TryQuitGameButtonMediator>();
    mediationBinder->Bind<CloseAppButton>().To<CloseAppButtonMediator>();
}

}  // namespace VarnFramework::Quit
