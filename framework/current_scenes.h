// The scene manager that the framework's static helpers reach (scene singletons and with them the
// shared routine runner). The game sets it once its engine exists and clears it before the
// engine goes; tests set the one they step. Main thread only.
#pragma once

#include "platform/scene/scene_manager.h"

namespace VarnFramework {

// Null when none is set.
platform::SceneManager* CurrentScenes();
void SetCurrentScenes(platform::SceneManager* scenes);

}  // namespace VarnFramework
