// The engine's scene, routine and delayed-call layers stepped at a fixed 60 frames per second, in
// the engine's frame order, for the board's tests.
#pragma once

#include "platform/scene/scene_manager.h"

namespace board {

struct TestFrames {
    static constexpr double FRAME = 1.0 / 60;

    platform::GameTime time;
    platform::RoutineScheduler routines{time};
    platform::DelayedCalls calls{time};
    platform::SceneManager scenes{time, routines, calls};

    void Step() {
        time.Advance(FRAME);
        scenes.BeginFrame();
        scenes.RunStart();
        scenes.RunUpdate();
        routines.RunFrame();
        calls.RunDue();
        scenes.RunLateUpdate();
        routines.RunEndOfFrame();
        scenes.EndFrame();
    }
};

}  // namespace board
