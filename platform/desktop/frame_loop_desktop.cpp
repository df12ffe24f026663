// The desktop's frame loop: frames one after another on this thread, paced to the target rate.
#include <chrono>
#include <thread>

#include "platform/desktop/frame_clock.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/frame_pacer.h"

namespace platform {

int FrameLoop::Run(int frames) {
    const double period = 1.0 / engine_.time().targetFrameRate();
    FramePacer pacer(period, FrameClockSeconds());
    double last = FrameClockSeconds();
    int frame = 0;
    if (frames <= 0)
        return 0;
    while (Frame(frame, frames, last)) {
        if (window_)
            std::this_thread::sleep_for(
                std::chrono::duration<double>(pacer.Delay(FrameClockSeconds())));
    }
    return frame;
}

}  // namespace platform
