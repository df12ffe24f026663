// For tests: the engine, stepped whole frames at 60 frames per second. Each world starts a run of
// its own, so the quitting flag that the previous world's end set is cleared.
#pragma once

#include "framework/singleton.h"
#include "platform/engine/engine.h"

namespace VarnFramework {

struct TestWorld {
    TestWorld() { SingletonState::SetQuitting(false); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0 / 60);
    }

    platform::Engine engine;
    platform::SceneManager& scenes = engine.scenes();
};

}  // namespace VarnFramework
