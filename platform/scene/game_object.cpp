/*
 * Keeps an object's own active flag and leaves to the SceneManager what follows from changing it
 * or adding a component.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/scene_manager.h"

namespace platform {

GameObject::GameObject(SceneManager& manager, Scene& scene, std::string name)
    : manager_(manager), scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // Refresh is not passed the new value, so the flag must be set first.
    manager_.Refresh(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    manager_.Attach(*this, std::move(component));
}

}  // namespace platform
