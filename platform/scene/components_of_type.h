// The components of some types among a scene manager's, in creation order, looked for again only
// when components come or go (SceneManager::componentsStamp). The frame asks for its cameras,
// canvases and sprites every time, and a type check of every component of a big board was a
// fifth of an idle frame. Kept per thread, as games may run side by side in tests, and per list
// of types; the storage is reused, so an unchanged scene allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace platform {

// Each listed component is of one of Ts; enabled or not, on an active object or not.
template <class... Ts>
const std::vector<Component*>& ComponentsOfType(const SceneManager& scenes) {
    thread_local std::uint64_t stamp = 0;
    thread_local std::vector<Component*> found;
    if (stamp != scenes.componentsStamp()) {
        stamp = scenes.componentsStamp();
        found.clear();
        for (Component* component : scenes.components()) {
            if ((dynamic_cast<Ts*>(component) || ...))
                found.push_back(component);
        }
    }
    return found;
}

}  // namespace platform
