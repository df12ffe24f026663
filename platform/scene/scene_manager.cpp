/*
 * Runs the lifecycle of objects and components. An object is owned by its parent's children_ or
 * its scene's roots_, while registry_ lists components by plain pointer in creation order.
 * Creation, activation and the end of a build lead to RefreshComponent, which calls the hooks a
 * component is due. While buildDepth_ is above zero that step is held back, and built_ notes what
 * to wake later. Destroy and deferred loads only queue work; EndFrame carries out what is due,
 * destroys before loads, then packs registry_.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "core/log.h"

namespace platform {

namespace {

// Stamps for componentsStamp(), from one counter for every scene manager of the process.
std::uint64_t NextComponentsStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

constexpr std::string_view UNTITLED = "Untitled";

// The pointer must not be null; callers pass current_exception() from inside a catch block.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error that is not a std::exception";
    }
}

}  // namespace

// A throwing hook is logged and goes no further, so other components still get theirs. The object
// must still exist then, as the message reads its name.
template <class Hook>
void SceneManager::Call(Component& component, const char* hookName, Hook hook) {
    try {
        hook();
    } catch (...) {
        LogError(std::string("[Scene] ") + hookName + " of a component on '" +
                 component.gameObject_->name() +
                 "' failed: " + ErrorText(std::current_exception()));
    }
}

// Components made by the hooks wait for the next frame.
template <class Hook>
void SceneManager::CallEach(const char* hookName, bool startedOnly, Hook hook) {
    // The size is fixed first and slots are read by index, because a hook may add components and
    // make registry_ reallocate. A component destroyed by an earlier hook has left a null slot.
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = registry_[i];
        if (component && component->enabledCalled_ && (component->started_ || !startedOnly))
            Call(*component, hookName, [&] { hook(*component); });
    }
}

SceneManager::SceneManager(const GameTime& time, RoutineScheduler& routines,
                           DelayedCalls& delayedCalls)
    : time_(time),
      routines_(routines),
      delayedCalls_(delayedCalls),
      componentsStamp_(NextComponentsStamp()) {
    keptScene_ =
        scenes_.emplace_back(std::make_unique<Scene>(*this, std::string(DONT_DESTROY_ON_LOAD)))
            .get();
    activeScene_ =
        scenes_.emplace_back(std::make_unique<Scene>(*this, std::string(UNTITLED))).get();
}

// Hooks run here while the manager's members still exist. The first root is looked up afresh each
// time, since a hook may change the list.
SceneManager::~SceneManager() {
    for (auto& scene : scenes_) {
        while (!scene->roots_.empty())
            DestroyImmediate(*scene->roots_.front());
    }
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    if (!builder) {
        LogError("[Scene] Scene '" + name + "' was given no builder; it is not registered.");
        return;
    }
    builders_[std::move(name)] = std::move(builder);
}

// The name is checked before queueing, and builders are never removed, so a queued name still has
// one later. Asked for in frame 7, a queued load is due at the end of frame 7.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!builders_.contains(name)) {
        LogError("[Scene] Scene '" + std::string(name) + "' is not registered; nothing is loaded.");
        return;
    }
    // A load asked for by a builder waits too: it would unload the scene being built.
    if (inFrame_ || buildDepth_ > 0)
        pendingLoads_.push_back({std::string(name), mode, time_.frameCount(), {}});
    else
        LoadNow(std::string(name), mode);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    AsyncOperation operation;
    if (!builders_.contains(name)) {
        LogError("[Scene] Scene '" + std::string(name) + "' is not registered; nothing is loaded.");
        *operation.done_ = true;
        return operation;
    }
    // Asked for in frame 7, this runs at the end of frame 8. The entry's copy of the operation
    // shares its flag with the caller's, which then sees the load finish.
    pendingLoads_.push_back({std::string(name), mode, time_.frameCount() + 1, operation});
    return operation;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name)
            return scene.get();
    }
    return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.parent_) {
        LogWarning("[Scene] DontDestroyOnLoad works on root objects only; '" + object.name() +
                   "' has the parent '" + object.parent_->name() + "' and is not kept.");
        return;
    }
    // An object already kept stays put. Detach therefore shortens some other scene's list, and the
    // index is right in whichever order the arguments are evaluated.
    if (object.scene_ != keptScene_)
        Adopt(Detach(object), nullptr, *keptScene_, keptScene_->roots_.size());
}

GameObject& SceneManager::CreateGameObject(std::string name, Transform* parent) {
    GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    return Create(std::move(name), parentObject ? parentObject->scene() : CreationScene(),
                  parentObject);
}

GameObject& SceneManager::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    return InstantiateIn(objectTemplate, parentObject ? parentObject->scene() : CreationScene(),
                         parentObject);
}

GameObject& SceneManager::Create(std::string name, Scene& scene, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& object = *owned;
    const std::size_t last = parent ? parent->children_.size() : scene.roots_.size();
    Adopt(std::move(owned), parent, scene, last);
    Refresh(object);
    if (buildDepth_ > 0)
        built_.emplace_back(object);
    return object;
}

GameObject& SceneManager::InstantiateIn(const ObjectTemplate& objectTemplate, Scene& scene,
                                        GameObject* parent) {
    // The build must begin before the object exists, so that components added by the template
    // attach without waking.
    BeginBuild();
    GameObject& object = Create(objectTemplate.name, scene, parent);
    try {
        if (objectTemplate.build)
            objectTemplate.build(object);
    } catch (...) {
        LogError("[Scene] Building a copy of '" + objectTemplate.name +
                 "' failed: " + ErrorText(std::current_exception()));
    }
    EndBuild();
    return object;
}

void SceneManager::Destroy(GameObject& object, float delaySeconds) {
    // Written as a negated test so that NaN is caught along with negative delays.
    if (!(delaySeconds >= 0)) {
        LogWarning("[Scene] Destroy of '" + object.name() +
                   "' needs a delay of at least 0 s, got " + std::to_string(delaySeconds) +
                   "; it is destroyed at the end of the frame.");
        delaySeconds = 0;
    }
    // Called in frame 7 at 2.0 s, a delay of 0 is due in frame 7, and one of 0.5 s no earlier than
    // frame 8 and 2.5 s.
    const std::int64_t frame = time_.frameCount() + (delaySeconds > 0 ? 1 : 0);
    pendingDestroys_.push_back({Ref<GameObject>(object), frame, time_.time() + delaySeconds});
}

// Works in passes over the whole hierarchy. Nothing is freed until the last OnDestroy has run, so
// the hooks can still reach each other's objects.
void SceneManager::DestroyImmediate(GameObject& object) {
    if (object.destroying_)
        return;
    std::vector<GameObject*> objects;
    Collect(object, objects);
    std::vector<Component*> components;
    for (GameObject* each : objects) {
        each->destroying_ = true;
        each->activeInHierarchy_ = false;
        for (auto& component : each->components_)
            components.push_back(component.get());
    }
    for (Component* component : components) {
        // Cleared before the call, so OnDisable is not repeated if the hook leads back to
        // RefreshComponent.
        if (std::exchange(component->enabledCalled_, false))
            Call(*component, "OnDisable", [component] { component->OnDisable(); });
    }
    for (Component* component : components) {
        if (component->awoken_)
            Call(*component, "OnDestroy", [component] { component->OnDestroy(); });
    }
    for (Component* component : components) {
        routines_.StopOwner(component);
        delayedCalls_.CancelOwner(component);
        // The slot is emptied, not erased: CallEach may be walking registry_ by index, and other
        // components' registryIndex_ must stay right until EndFrame packs the list.
        registry_[component->registryIndex_] = nullptr;
        component->lifetime_.End();
    }
    componentsStamp_ = NextComponentsStamp();
    for (GameObject* each : objects)
        each->lifetime_.End();
    // Detach hands over ownership, so dropping its result frees the object and its children, whose
    // Refs already read as dead.
    Detach(object).reset();
}

GameObject* SceneManager::Find(std::string_view name) const {
    std::vector<GameObject*> objects;
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots_)
            Collect(*root, objects);
    }
    for (GameObject* object : objects) {
        if (object->activeInHierarchy_ && object->name() == name)
            return object;
    }
    return nullptr;
}

void SceneManager::BeginFrame() {
    inFrame_ = true;
}

void SceneManager::RunStart() {
    // Components created by a Start get theirs in the same frame.
    while (!pendingStart_.empty()) {
        // The queue is taken over whole, so that Start may add entries during the walk.
        for (const Ref<Component>& ref : std::exchange(pendingStart_, {})) {
            Component* component = ref.Get();
            // An entry may be dead, or a repeat left by disabling and enabling before Start. A
            // component disabled by now is dropped; enabling it queues it again.
            if (!component || component->started_ || !component->enabledCalled_)
                continue;
            component->started_ = true;
            Call(*component, "Start", [component] { component->Start(); });
        }
    }
}

void SceneManager::RunUpdate() {
    CallEach("Update", true, [](Component& c) { c.Update(); });
}

void SceneManager::RunLateUpdate() {
    CallEach("LateUpdate", true, [](Component& c) { c.LateUpdate(); });
}

void SceneManager::EndFrame() {
    RunPendingDestroys();
    RunPendingLoads();
    std::size_t kept = 0;
    // Packs the list in creation order: [a, null, b] becomes [a, b], and b's registryIndex_ goes
    // from 2 to 1, which DestroyImmediate relies on to clear the right slot.
    for (Component* component : registry_) {
        if (component) {
            component->registryIndex_ = kept;
            registry_[kept++] = component;
        }
    }
    registry_.resize(kept);
    inFrame_ = false;
}

void SceneManager::SendApplicationFocus(bool hasFocus) {
    CallEach("OnApplicationFocus", false,
             [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void SceneManager::SendApplicationQuit() {
    CallEach("OnApplicationQuit", false, [](Component& c) { c.OnApplicationQuit(); });
}

void SceneManager::Attach(GameObject& object, std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.gameObject_ = &object;
    attached.registryIndex_ = registry_.size();
    registry_.push_back(&attached);
    componentsStamp_ = NextComponentsStamp();
    object.components_.push_back(std::move(component));
    // Components added in a row note the object once. Other repeats do no harm, since
    // RefreshComponent acts only on a difference.
    if (buildDepth_ > 0 && (built_.empty() || built_.back().Get() != &object))
        built_.emplace_back(object);
    RefreshComponent(attached);
}

// Only the outermost build wakes anything: a template copied inside a scene builder goes to depth
// 2, and its EndBuild returns at depth 1.
void SceneManager::EndBuild() {
    if (--buildDepth_ > 0)
        return;
    // In creation order, so parents wake before their children.
    for (const Ref<GameObject>& ref : std::exchange(built_, {})) {
        if (GameObject* object = ref.Get())
            Refresh(*object);
    }
}

void SceneManager::Refresh(GameObject& root) {
    std::vector<GameObject*> objects;
    Collect(root, objects);
    for (GameObject* object : objects) {
        // Collect lists a parent before its children, so the parent's flag is already up to date
        // when a child reads it.
        const bool parentActive = !object->parent_ || object->parent_->activeInHierarchy_;
        object->activeInHierarchy_ = object->activeSelf_ && !object->destroying_ && parentActive;
    }
    if (buildDepth_ > 0)
        return;
    // Held as Refs, because a hook may destroy components later in the list.
    std::vector<Ref<Component>> components;
    for (GameObject* object : objects) {
        for (auto& component : object->components_)
            components.emplace_back(component.get());
    }
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get())
            RefreshComponent(*component);
    }
}

void SceneManager::RefreshComponent(Component& component) {
    if (buildDepth_ > 0)
        return;
    const Ref<Component> alive(component);
    // Awake needs an active object but not an enabled component. The flag is set before the call,
    // so a nested refresh does not wake it twice.
    if (component.gameObject_->activeInHierarchy_ && !component.awoken_) {
        component.awoken_ = true;
        Call(component, "Awake", [&component] { component.Awake(); });
        if (!alive)
            return;
    }
    // Read again, because Awake may have deactivated the object or disabled the component.
    const bool active = component.gameObject_->activeInHierarchy_;
    const bool wanted = active && component.enabled_ && component.awoken_;
    if (wanted && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        if (!component.started_)
            pendingStart_.push_back(alive);
        Call(component, "OnEnable", [&component] { component.OnEnable(); });
    } else if (!wanted && component.enabledCalled_) {
        component.enabledCalled_ = false;
        Call(component, "OnDisable", [&component] { component.OnDisable(); });
        // Deactivating an object stops its routines; disabling a component does not.
        if (alive && !component.gameObject_->activeInHierarchy_)
            routines_.StopOwner(&component);
    }
}

void SceneManager::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled)
        return;
    component.enabled_ = enabled;
    RefreshComponent(component);
}

bool SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
    const auto found = builders_.find(name);
    if (found == builders_.end())
        return false;
    // Copied, so a builder that registers its own name again does not replace the running
    // function.
    const SceneBuilder builder = found->second;
    if (mode == LoadSceneMode::Single)
        UnloadAllButKept();
    Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(*this, name));
    if (mode == LoadSceneMode::Single || activeScene_ == keptScene_)
        activeScene_ = &scene;

    Scene* outerScene = std::exchange(buildingScene_, &scene);
    BeginBuild();
    try {
        builder(scene);
    } catch (...) {
        LogError("[Scene] Building scene '" + name +
                 "' failed: " + ErrorText(std::current_exception()));
    }
    // Restored before EndBuild, so root objects made by Awake hooks during an additive load go to
    // the active scene, not the new one.
    buildingScene_ = outerScene;
    EndBuild();
    return true;
}

void SceneManager::UnloadAllButKept() {
    // Objects made by OnDestroy hooks while unloading go to the kept scene, which stays.
    activeScene_ = keptScene_;
    for (auto& scene : scenes_) {
        if (scene.get() == keptScene_)
            continue;
        while (!scene->roots_.empty())
            DestroyImmediate(*scene->roots_.front());
    }
    std::erase_if(scenes_, [this](const auto& scene) { return scene.get() != keptScene_; });
}

void SceneManager::RunPendingLoads() {
    for (std::size_t i = 0; i < pendingLoads_.size(); ++i) {
        if (time_.frameCount() < pendingLoads_[i].earliestFrame)
            continue;
        // Copied, since a builder may queue another load and make the vector reallocate. The
        // cleared name then marks the entry as taken for the erase below.
        const PendingLoad load = pendingLoads_[i];
        pendingLoads_[i].name.clear();
        LoadNow(load.name, load.mode);
        *load.operation.done_ = true;
    }
    std::erase_if(pendingLoads_, [](const PendingLoad& load) { return load.name.empty(); });
}

void SceneManager::RunPendingDestroys() {
    // Destroys requested by OnDestroy hooks here are carried out in the same pass.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        const PendingDestroy pending = pendingDestroys_[i];
        if (!pending.object)
            continue;
        // Both must hold. EPSILON absorbs rounding in the clock, so a time a hair under dueTime
        // does not cost another frame.
        if (time_.frameCount() < pending.earliestFrame ||
            time_.time() + GameTime::EPSILON < pending.dueTime)
            continue;
        pendingDestroys_[i].object = nullptr;
        DestroyImmediate(*pending.object);
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& pending) { return !pending.object; });
}

// Parents come before their children; Refresh and the hook order in DestroyImmediate depend on it.
void SceneManager::Collect(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (auto& child : root.children_)
        Collect(*child, out);
}

// The object must be in the list its parent_ or scene_ points to. Its scene_ is left for Adopt to
// set.
std::unique_ptr<GameObject> SceneManager::Detach(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& sibling) { return sibling.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    object.parent_ = nullptr;
    return owned;
}

// The index may be at most the number of siblings, which means last. The whole hierarchy changes
// scene, not only its root.
void SceneManager::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene,
                         std::size_t index) {
    std::vector<GameObject*> moved;
    Collect(*object, moved);
    for (GameObject* each : moved)
        each->scene_ = &scene;
    object->parent_ = parent;
    auto& siblings = parent ? parent->children_ : scene.roots_;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

}  // namespace platform
