// The steady clock the frame loops measure frame lengths and pacing with, in seconds.
#pragma once

#include <chrono>

namespace platform {

inline double FrameClockSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace platform
