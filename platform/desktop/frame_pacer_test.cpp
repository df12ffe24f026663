#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// A frame ends at `now`; the pacer answers with the wait before the next one.
struct FrameEnd {
    double now;
    double delay;
};

struct PacingCase {
    const char* name;
    std::vector<FrameEnd> frames;
};

// A period of 0.25 s, starting at 0.
const PacingCase CASES[] = {
    {"EarlyFramesWaitForTheirDeadlines", {{0.1, 0.15}, {0.3, 0.2}, {0.5, 0.25}}},
    {"FramesShownOnTheirDeadlinesDoNotWait", {{0.25, 0}, {0.5, 0}, {0.75, 0}}},
    // The schedule starts again from the late frame: the next one gets its full period.
    {"ALateFrameDoesNotWaitAndTheNextKeepsTime", {{0.4, 0}, {0.5, 0.15}, {0.75, 0.15}}},
    // No burst of unpaced frames to make up for the stall.
    {"AfterAStallTheRateHoldsWithoutCatchingUp",
     {{0.1, 0.15}, {7.0, 0}, {7.1, 0.15}, {7.25, 0.25}}},
};

TEST(FramePacer, WaitsOutEachPeriod) {
    for (const PacingCase& c : CASES) {
        FramePacer pacer(0.25, 0);
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_NEAR(pacer.Delay(c.frames[i].now), c.frames[i].delay, 1e-12)
                << c.name << ", frame " << i;
    }
}

// Frames that take a varying share of the period still come at the period on average, waits
// and all: 60 frames in exactly one second.
TEST(FramePacer, KeepsTheAverageRateExact) {
    const double period = 1.0 / 60;
    FramePacer pacer(period, 0);
    double now = 0;
    for (int frame = 0; frame < 60; ++frame) {
        now += period * (0.2 + 0.1 * (frame % 7));  // the frame's own work
        now += pacer.Delay(now);
    }
    EXPECT_NEAR(now, 1.0, 1e-9);
}

}  // namespace
}  // namespace platform
