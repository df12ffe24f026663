/*
 * Checks and stores the clock's settings and adds each frame step to the scaled and unscaled
 * totals. A new time scale counts from the next Advance on; time already summed is not rescaled.
 */
#include "platform/time/game_time.h"

#include <cmath>
#include <string>

#include "core/log.h"

namespace platform {

void GameTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        LogError("[Time] Time scale must be a finite number of at least 0, got " +
                 std::to_string(scale) + "; it stays " + std::to_string(timeScale_) + ".");
        return;
    }
    timeScale_ = scale;
}

void GameTime::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1) {
        LogError("[Time] Target frame rate must be at least 1, got " +
                 std::to_string(framesPerSecond) + ".");
        return;
    }
    targetFrameRate_ = framesPerSecond;
}

void GameTime::Advance(double seconds) {
    // The finite check is needed for NaN, which passes `seconds < 0`. A refused step still counts
    // as a frame.
    if (!std::isfinite(seconds) || seconds < 0) {
        LogError("[Time] A frame step must be a finite number of seconds of at least 0, got " +
                 std::to_string(seconds) + "; the frame takes 0 s.");
        seconds = 0;
    }
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(seconds);
    unscaledTime_ += seconds;
    // At scale 0.5 a step of 1/60 s adds 1/120 s of game time. The totals add the double, not the
    // float delta, so float rounding does not pile up.
    const double scaled = seconds * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
}

}  // namespace platform
