// Scenes and objects of one engine: registered scene builders loaded by name (single or
// additive, at once or asynchronously), the object that survives loads, creation from
// templates, destruction now or later, search by type and name, and the lifecycle hooks of
// every component (see component.h), which it calls in the order components were created.
//
// Loading: LoadScene during a frame (or from a scene builder) takes effect at the end of the
// frame (after end-of-frame routines), otherwise at once. LoadSceneAsync completes at the end of
// the next frame. Loading in single mode destroys every object except those kept with
// DontDestroyOnLoad.
//
// Lifetime: owns every loaded scene; destroying the manager destroys all objects (OnDisable and
// OnDestroy run). The GameTime, RoutineScheduler and DelayedCalls must outlive it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"
#include "platform/time/delayed_calls.h"
#include "platform/time/game_time.h"
#include "platform/time/routine_scheduler.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// The progress of an asynchronous load; copies share it.
class AsyncOperation {
  public:
    AsyncOperation() : done_(std::make_shared<bool>(false)) {}
    bool isDone() const { return *done_; }

  private:
    friend class SceneManager;
    std::shared_ptr<bool> done_;
};

class SceneManager {
  public:
    // The scene that holds the objects kept across loads.
    static constexpr std::string_view DONT_DESTROY_ON_LOAD = "DontDestroyOnLoad";

    SceneManager(const GameTime& time, RoutineScheduler& routines, DelayedCalls& delayedCalls);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    const GameTime& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // Registering a name again replaces its builder.
    void RegisterScene(std::string name, SceneBuilder builder);
    // An unregistered name is refused with an error line; nothing is unloaded.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(std::string_view name,
                                  LoadSceneMode mode = LoadSceneMode::Single);

    // New root objects go to the active scene: the last scene loaded in single mode (before
    // any load, an empty scene named "Untitled").
    Scene& GetActiveScene() const { return *activeScene_; }
    // A loaded scene by name, or null.
    Scene* GetSceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }

    // Moves a root object into the scene kept across loads. An object with a parent is refused
    // with a warning: only whole hierarchies can be kept.
    void DontDestroyOnLoad(GameObject& object);

    // A new object under `parent`, or a root object of the active scene (of the scene being
    // built, while a builder runs).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    // The root's first component of type T in a new copy, or null when the template has none.
    template <class T>
    T* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr) {
        return Instantiate(objectTemplate, parent).template GetComponent<T>();
    }

    // Destroys the object with its children at the end of the current frame, or in the first frame
    // in which `delaySeconds` of game time have passed. The object stays alive until then.
    void Destroy(GameObject& object, float delaySeconds = 0);
    // Destroys at once. Not for an object whose own code is running: use Destroy there.
    void DestroyImmediate(GameObject& object);

    // Every component of type T on objects active in the hierarchy (all, with includeInactive),
    // in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : registry_) {
            if (!component || !(includeInactive || component->gameObject().activeInHierarchy()))
                continue;
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : registry_) {
            if (!component || !(includeInactive || component->gameObject().activeInHierarchy()))
                continue;
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }
    // The first active object with this name, searching the loaded scenes in load order, each
    // depth first; or null.
    GameObject* Find(std::string_view name) const;

    // Every live component, in creation order (destroyed ones leave null slots until frame end).
    const std::vector<Component*>& components() const { return registry_; }
    // Changes whenever a component comes or goes, and is never the same for two scene managers:
    // a list drawn from components() and stamped with it is current while the stamps agree.
    std::uint64_t componentsStamp() const { return componentsStamp_; }

    // The engine's frame, in this order.
    void BeginFrame();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Pending destroys: what is left is what the frame draws.
    void RunDestroys() { RunPendingDestroys(); }
    // Pending destroys, then scene loads; afterwards the frame is over.
    void EndFrame();
    void SendApplicationFocus(bool hasFocus);
    // To every active, enabled component, when the application shuts down.
    void SendApplicationQuit();

  private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class Transform;

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::int64_t earliestFrame;
        AsyncOperation operation;
    };
    struct PendingDestroy {
        Ref<GameObject> object;
        std::int64_t earliestFrame;
        double dueTime;
    };

    GameObject& Create(std::string name, Scene& scene, GameObject* parent);
    GameObject& InstantiateIn(const ObjectTemplate& objectTemplate, Scene& scene,
                              GameObject* parent);
    void Attach(GameObject& object, std::unique_ptr<Component> component);
    void BeginBuild() { ++buildDepth_; }
    // Wakes what the builds made once the outermost build is over.
    void EndBuild();
    void Refresh(GameObject& root);
    void RefreshComponent(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    bool LoadNow(const std::string& name, LoadSceneMode mode);
    void UnloadAllButKept();
    void RunPendingLoads();
    void RunPendingDestroys();
    void Collect(GameObject& root, std::vector<GameObject*>& out) const;
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene,
               std::size_t index);
    Scene& CreationScene() const { return buildingScene_ ? *buildingScene_ : *activeScene_; }
    template <class Hook>
    void Call(Component& component, const char* hookName, Hook hook);
    // Calls `hook` on every active, enabled component (only started ones, if asked).
    template <class Hook>
    void CallEach(const char* hookName, bool startedOnly, Hook hook);

    const GameTime& time_;
    RoutineScheduler& routines_;
    DelayedCalls& delayedCalls_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* keptScene_ = nullptr;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> built_;  // objects made or given components while building
    bool inFrame_ = false;
    std::vector<Component*> registry_;
    std::uint64_t componentsStamp_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PendingLoad> pendingLoads_;
};

}  // namespace platform
