/*
 * Keeps one process-wide pointer without owning or locking it; the setter simply replaces it.
 */
#include "framework/current_scenes.h"

namespace VarnFramework {

namespace {
platform::SceneManager* current = nullptr;
}

platform::SceneManager* CurrentScenes() {
    return current;
}

void SetCurrentScenes(platform::SceneManager* scenes) {
    current = scenes;
}

}  // namespace VarnFramework
