// A scene object: a name, an active flag, a transform with parent and children, and components.
// Create objects through the SceneManager (CreateGameObject, Instantiate) or a Scene while it is
// built; destroy them through the SceneManager.
//
// Lifetime: a root object is owned by its scene, any other by its parent; the object owns its
// components and children. A child is active in the hierarchy only when it and all its parents
// are active.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace platform {

class Scene;
class SceneManager;

class GameObject {
  public:
    GameObject(SceneManager& manager, Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    SceneManager& manager() const { return manager_; }
    const Lifetime& lifetime() const { return lifetime_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Adds a component built from `args`; its Awake and OnEnable run at once when the object is
    // active (after the build, when added while a template or scene is being built).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first component that is a T (its class or derived from it), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        return found;
    }
    // Searches this object, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->parent_) {
            if (T* match = object->GetComponent<T>())
                return match;
        }
        return nullptr;
    }
    // Searches this object, then its descendants depth first, skipping inactive ones unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* match = GetComponent<T>())
            return match;
        for (const auto& child : children_) {
            if (T* match = child->GetComponentInChildren<T>(includeInactive))
                return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

  private:
    friend class SceneManager;
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const auto& child : children_)
            child->CollectInChildren(found, includeInactive);
    }

    SceneManager& manager_;
    Scene* scene_;
    std::string name_;
    Transform transform_{*this};
    Lifetime lifetime_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;  // its OnDisable and OnDestroy hooks are running
};

}  // namespace platform
