// The frame loop of a desktop run: steps an engine frame after frame and shows each frame once.
//
// In a window: before each frame the window's events become the engine's input
// (window_events.h); a frame lasts the real time since the previous one (a stall counts as 0.1 s
// at the most, so it is no leap in game time); frames are paced to the engine's target rate where
// vertical sync does not pace them (frame_pacer.h). Headless (no window): each frame lasts
// exactly 1/target rate and nothing waits, so a run gives the same frames every time.
//
// Each frame: events, Engine::Step (which draws through the engine's frame renderer), then, on
// the last frame only, `onLastFrame` (the frame is drawn and not yet shown: the time for a
// screenshot), then Renderer::Present once.
//
// In a web build the browser runs the frames, one per animation frame (frame_loop_web.cpp): Run
// hands the loop to the browser and never returns to its caller, whose objects stay alive, where
// they are, for the page's life.
//
// Lifetime: borrows the engine, the renderer and the window for as long as it lives; main thread.
#pragma once

#include <functional>

#include "platform/desktop/window_events.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace platform {

class FrameLoop {
  public:
    // `window` is the renderer itself in a window run, null in a headless one.
    FrameLoop(Engine& engine, Renderer& renderer, const WindowRenderer* window)
        : engine_(engine), renderer_(renderer), window_(window) {}

    // Keys of the window that are not the back key (see window_events.h).
    KeyHandler onKey;
    // Sees the window's events before the game does (a tool panel, see window_events.h).
    EventFilter eventFilter;
    std::function<void(Renderer&)> onLastFrame;

    // Runs `frames` frames, or fewer when the window closes or the engine is asked to quit
    // first (Engine::Quit: the frame that asks is the last one); the frames run.
    int Run(int frames);

  private:
    // One frame, the `frame`-th of `frames`; false when the run ends after it (or, the window
    // closed, instead of it). `last` is the time the previous frame ran, in seconds.
    bool Frame(int& frame, int frames, double& last);

    Engine& engine_;
    Renderer& renderer_;
    const WindowRenderer* window_;
};

}  // namespace platform
