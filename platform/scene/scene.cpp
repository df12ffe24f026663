/*
 * Passes object creation on to the SceneManager with a null parent, so that each result becomes a
 * root of this scene.
 */
#include "platform/scene/scene.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {

Scene::Scene(SceneManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

// Defined here, where GameObject is complete, because roots_ deletes its objects.
Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    return manager_.Create(std::move(name), *this, nullptr);
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate) {
    return manager_.InstantiateIn(objectTemplate, *this, nullptr);
}

}  // namespace platform
