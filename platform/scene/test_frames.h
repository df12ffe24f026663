// The engine's scene, routine and delayed-call layers stepped at a fixed 60 frames per second, in
// the engine's frame order, without the rest of the engine. Test code only.
#pragma once

#include "platform/scene/scene_manager.h"

namespace platform {

struct TestFrames {
    static constexpr double FRAME = 1.0 / 60;

    GameTime time;
    RoutineScheduler routines{time};
    DelayedCalls calls{time};
    SceneManager scenes{time, routines, calls};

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

}  // namespace platform
