// Behaviour attached to a scene object. Subclasses override the lifecycle hooks the engine calls:
//   Awake        once, when the object is first active in the hierarchy (after the whole template
//                or scene it belongs to has been built);
//   OnEnable     whenever the component becomes active and enabled (right after Awake the first
//   time); Start        once, before its first Update, in the first frame it is active and enabled;
//   Update       every frame, after input; LateUpdate every frame, after routines and tweens;
//   OnDisable    whenever it stops being active and enabled (also before OnDestroy);
//   OnDestroy    once, when it is destroyed, if Awake ran;
//   OnApplicationFocus  when the application gains or loses focus (while active and enabled);
//   OnApplicationQuit   when the engine shuts down, before any object is destroyed.
// An error thrown from a hook is logged with the object's name; the frame goes on.
//
// Lifetime: owned by its GameObject and destroyed with it. Its routines stop when it is destroyed
// or its object is deactivated; its delayed calls are cancelled only when it is destroyed. Do not
// use gameObject() in a constructor: the component is attached after construction (use Awake).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/ref.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace platform {

class GameObject;
class GameTime;
class SceneManager;
class Transform;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    SceneManager& scenes() const;
    const GameTime& time() const;
    const Lifetime& lifetime() const { return lifetime_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledCalled_; }

    // Runs `routine` up to its first wait; it then belongs to this component. Refused with an
    // error line while the object is inactive (as it would stop at once).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls `call` after `delaySeconds` of game time, under `name`.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class SceneManager;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    Lifetime lifetime_;
    std::size_t registryIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
};

}  // namespace platform
