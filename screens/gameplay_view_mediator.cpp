/*
 * Has the gameplay view refresh itself whenever a loaded board is announced.
 */
#include "screens/gameplay_view_mediator.h"

namespace VarnFramework::Gameplay {

void GameplayViewMediator::OnRegister() {
    loaded = gameplayLoaded->Connect<&GameplayViewMediator::OnGameplayLoaded>(this);
}

}  // namespace VarnFramework::Gameplay
