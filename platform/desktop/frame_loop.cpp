#include "platform/desktop/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/frame_pacer.h"

namespace platform {
namespace {

// The longest frame game time sees.
constexpr double MAX_FRAME_SECONDS = 0.1;

double Now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

int FrameLoop::Run(int frames) {
    const double period = 1.0 / engine_.time().targetFrameRate();
    FramePacer pacer(period, Now());
    double last = Now();
    int frame = 0;
    while (frame < frames) {
        if (window_ && !PumpWindowEvents(*window_, engine_.input(), onKey, eventFilter))
            break;
        if (window_) {
            const double now = Now();
            engine_.Step(std::min(now - last, MAX_FRAME_SECONDS));
            last = now;
        } else {
            engine_.StepAtTargetRate();
        }
        if (++frame == frames && onLastFrame)
            onLastFrame(renderer_);
        renderer_.Present();
        if (engine_.quitRequested())
            break;
        if (window_)
            std::this_thread::sleep_for(std::chrono::duration<double>(pacer.Delay(Now())));
    }
    return frame;
}

}  // namespace platform
