// Keeps a frame loop to its target rate where vertical sync does not: every frame has a deadline
// one period after the previous one, and the loop waits until it. Carrying the deadline from frame
// to frame (instead of waiting out "period minus this frame's time") keeps the average rate exact
// despite coarse sleeps. A frame that ends after its deadline starts the schedule again from now:
// after a stall the loop runs on at the target rate, it does not rush to catch up. Where vertical
// sync already paces presenting, frames end on their deadlines or just after them and the waits
// stay at zero.
//
// Plain arithmetic on the times it is given, so it tests without a clock.
#pragma once

namespace platform {

class FramePacer {
  public:
    // `period` in seconds (1/60 for 60 frames a second); `start` is the time the first frame began.
    FramePacer(double period, double start) : period_(period), deadline_(start) {}

    // Called when a frame has been shown, with the time now: the seconds to wait before the next
    // frame begins.
    double Delay(double now) {
        deadline_ += period_;
        if (deadline_ <= now) {
            deadline_ = now;
            return 0;
        }
        return deadline_ - now;
    }

  private:
    double period_;
    double deadline_;
};

}  // namespace platform
