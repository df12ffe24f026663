// For tests: the engine, stepped whole frames at 60 frames per second.
#pragma once

#include "platform/engine/engine.h"

namespace VarnFramework {

struct TestWorld {
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0 / 60);
    }

    platform::Engine engine;
    platform::SceneManager& scenes = engine.scenes();
};

}  // namespace VarnFramework
