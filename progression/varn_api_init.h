// Hands the framework's side of the bridge over (VarnApi): the board's reports of stars and the
// win go to the level-lifecycle model, and the board plays from the catalogue asset. Called once
// by the start-up sequence, before the first level loads; the lifecycle model takes its hooks
// back when it goes.
#pragma once

#include "framework/injection_container.h"

namespace VarnFramework::Gameplay {

void InitVarnApi(Context::InjectionContainer& injectionBinder);

}  // namespace VarnFramework::Gameplay
