/*
 * Runs one frame for both kinds of run: input and real elapsed time with a window, a fixed step
 * without one.
 */
#include "platform/desktop/frame_loop.h"

#include <algorithm>

#include "platform/desktop/frame_clock.h"

namespace platform {
namespace {

// The longest frame game time sees.
constexpr double MAX_FRAME_SECONDS = 0.1;

}  // namespace

bool FrameLoop::Frame(int& frame, int frames, double& last) {
    if (window_ && !PumpWindowEvents(*window_, engine_.input(), onKey, eventFilter))
        return false;
    if (window_) {
        const double now = FrameClockSeconds();
        engine_.Step(std::min(now - last, MAX_FRAME_SECONDS));
        last = now;
    } else {
        engine_.StepAtTargetRate();
    }
    // Counted before the comparison: starting from 0 with `frames` at 3, the hook runs in the
    // third call.
    if (++frame == frames && onLastFrame)
        onLastFrame(renderer_);
    renderer_.Present();
    return frame < frames && !engine_.quitRequested();
}

}  // namespace platform
