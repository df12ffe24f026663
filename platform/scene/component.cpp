/*
 * Forwards a component's requests to the SceneManager of its object. Routines and delayed calls
 * are registered under `this`, which lets them be stopped or cancelled per component. Everything
 * is reached through gameObject_, so the component must be attached first.
 */
#include "platform/scene/component.h"

#include <utility>

#include "core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {

Transform& Component::transform() const {
    return gameObject_->transform();
}

SceneManager& Component::scenes() const {
    return gameObject_->manager();
}

const GameTime& Component::time() const {
    return scenes().time();
}

void Component::SetEnabled(bool enabled) {
    // The manager is a friend of this class, so it can reach the private flags and hooks that go
    // with the change.
    scenes().SetComponentEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        LogError("[Routine] Cannot start a routine on '" + gameObject_->name() +
                 "': the object is inactive.");
        // The caller gets a default handle, and the routine passed in is dropped.
        return {};
    }
    return scenes().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    scenes().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    scenes().routines().StopOwner(this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    scenes().delayedCalls().Invoke(this, std::move(name), delaySeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    scenes().delayedCalls().Cancel(this, name);
}

void Component::CancelInvoke() {
    // Goes by owner alone, whatever name each call was given.
    scenes().delayedCalls().CancelOwner(this);
}

bool Component::IsInvoking(std::string_view name) const {
    return scenes().delayedCalls().IsInvoking(this, name);
}

}  // namespace platform
