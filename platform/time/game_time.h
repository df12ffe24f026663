// The engine's clock for one run: game time (scaled by the time scale), unscaled time, the
// frame counter and the frame rate the game asks for. The engine advances it once at the start
// of every frame; everything else reads it. Times are kept in double so that waits counted
// against them wake on the same frame every run.
#pragma once

#include <cstdint>

namespace platform {

class GameTime {
  public:
    // Two times closer than this count as equal: summing 1/60 s in double lands a hair off the
    // exact value, and a wait of 0.3 s must still wake on frame 18.
    static constexpr double EPSILON = 1e-6;

    // Seconds of game time since start, as of the current frame.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Frames stepped so far; 0 before the first frame, 1 during the first.
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    // A negative or non-finite scale is refused with an error line.
    void SetTimeScale(float scale);

    int targetFrameRate() const { return targetFrameRate_; }
    // A rate below 1 is refused with an error line.
    void SetTargetFrameRate(int framesPerSecond);

    // Starts the next frame, `seconds` of real time after the previous one. A negative or
    // non-finite step is logged and taken as 0.
    void Advance(double seconds);

  private:
    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
};

}  // namespace platform
