// For tests: the engine's scene layer stepped frame by frame in the engine's order, made the
// framework's current scenes for the life of the world.
#pragma once

#include "framework/current_scenes.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/delayed_calls.h"
#include "platform/time/game_time.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework {

struct TestWorld {
    TestWorld() { SetCurrentScenes(&scenes); }
    ~TestWorld() { SetCurrentScenes(nullptr); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            time.Advance(1.0 / 60);
            scenes.BeginFrame();
            scenes.RunStart();
            scenes.RunUpdate();
            routines.RunFrame();
            calls.RunDue();
            scenes.RunLateUpdate();
            routines.RunEndOfFrame();
            scenes.EndFrame();
        }
    }

    platform::GameTime time;
    platform::RoutineScheduler routines{time};
    platform::DelayedCalls calls{time};
    platform::SceneManager scenes{time, routines, calls};
};

}  // namespace VarnFramework
