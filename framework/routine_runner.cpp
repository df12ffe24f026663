/*
 * Starting a routine goes through the singleton's object, while stopping and querying go straight
 * to the engine's scheduler.
 */
#include "framework/routine_runner.h"

#include "framework/json_save.h"

namespace VarnFramework {

platform::RoutineHandle RoutineRunner::StartRoutine(platform::Routine routine) {
    RoutineRunner* runner = Instance();
    // The qualified name selects the component's own StartRoutine; without it the call would find
    // this static function again.
    return runner ? runner->Component::StartRoutine(std::move(routine)) : platform::RoutineHandle{};
}

void RoutineRunner::StopRoutine(platform::RoutineHandle handle) {
    // Handles name routines across the whole scheduler: no runner needs to be made for this.
    if (platform::Engine::Exists())
        platform::Engine::Current().routines().Stop(handle);
}

bool RoutineRunner::IsRunning(platform::RoutineHandle handle) {
    // The first test keeps Current() from being called without an engine; the answer is then
    // false.
    return platform::Engine::Exists() && platform::Engine::Current().routines().IsRunning(handle);
}

void RoutineRunner::OnApplicationQuit() {
    Singleton::OnApplicationQuit();
    Storage::JSONSaveBase::WriteAllPending();
}

void RoutineRunner::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        Storage::JSONSaveBase::WriteAllPending();
}

}  // namespace VarnFramework
