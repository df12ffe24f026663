// The shared routine runner: timed routines of the framework's services (deferred saves, remote
// configuration, delayed windows) run here rather than on the screen that started them, because
// the runner's object survives scene changes. Made on first use; when its object is destroyed,
// all its routines stop. When the application quits or loses focus, the JSON saves waiting on it
// are written at once: a phone may end an app in the background without another word.
#pragma once

#include "framework/singleton.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework {

class RoutineRunner final : public Singleton<RoutineRunner> {
  public:
    // Runs `routine` up to its first wait. Gives an empty handle, dropping the routine unrun,
    // when no runner can be had (the application is quitting).
    static platform::RoutineHandle StartRoutine(platform::Routine routine);
    static void StopRoutine(platform::RoutineHandle handle);
    static bool IsRunning(platform::RoutineHandle handle);

  protected:
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace VarnFramework
