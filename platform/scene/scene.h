// One loaded scene: a name and its root objects in sibling order. Scenes are built by the
// SceneManager from a registered builder function; the builder fills the scene through
// CreateGameObject and Instantiate.
//
// Lifetime: owned by the SceneManager from load to unload; owns its root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class SceneManager;
struct ObjectTemplate;

class Scene {
  public:
    Scene(SceneManager& manager, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    SceneManager& manager() const { return manager_; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

    // A new root object of this scene.
    GameObject& CreateGameObject(std::string name);
    // A copy of `objectTemplate` as a root object of this scene.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate);

  private:
    friend class SceneManager;
    friend class Transform;

    SceneManager& manager_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
