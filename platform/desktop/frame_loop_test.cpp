#include "platform/desktop/frame_loop.h"

#include <gtest/gtest.h>

#include "platform/render/offscreen_renderer.h"
#include "platform/ui/display.h"

namespace platform {
namespace {

// Counts the frames shown.
class CountingRenderer : public OffscreenRenderer {
  public:
    using OffscreenRenderer::OffscreenRenderer;
    void Present() override { ++presents; }
    int presents = 0;
};

// A headless run on the game's own display: every frame is drawn by the engine's step and shown
// once, and the last frame is handed over drawn but not yet shown.
TEST(FrameLoop, ShowsEachFrameOnceAndTheLastOneFirstToItsHook) {
    Engine engine;
    CountingRenderer renderer(64, 64);
    Display display(engine, renderer);
    FrameLoop loop(engine, renderer, nullptr);
    int hookCalls = 0;
    int shownBeforeHook = -1;
    loop.onLastFrame = [&](Renderer& last) {
        ++hookCalls;
        shownBeforeHook = renderer.presents;
        EXPECT_EQ(&last, &renderer);
    };

    EXPECT_EQ(loop.Run(3), 3);

    EXPECT_EQ(renderer.presents, 3);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(shownBeforeHook, 2);
    EXPECT_EQ(engine.time().frameCount(), 3);
    EXPECT_DOUBLE_EQ(engine.time().time(), 3.0 / 60);  // headless frames last exactly 1/60 s
}

// Asks the engine to quit in its third frame.
class QuitsOnTheThirdFrame : public Component {
  protected:
    void Update() override {
        if (++frames == 3)
            Engine::Current().Quit();
    }
    int frames = 0;
};

TEST(FrameLoop, AQuitRequestEndsTheRunAfterTheFrameThatAsked) {
    Engine engine;
    CountingRenderer renderer(64, 64);
    FrameLoop loop(engine, renderer, nullptr);
    engine.scenes().CreateGameObject("Quitter").AddComponent<QuitsOnTheThirdFrame>();
    EXPECT_EQ(loop.Run(100), 3);
    EXPECT_EQ(renderer.presents, 3);
}

}  // namespace
}  // namespace platform
