/*
 * Checks when delayed calls are made, in which order, and which ones a cancel removes. Each test
 * steps a clock by sixtieths of a second and compares the recorded entries, which carry the frame
 * number.
 */
#include "platform/time/delayed_calls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

struct Clock {
    GameTime time;
    // Declared after `time`, since it keeps a reference to it.
    DelayedCalls calls{time};
    std::vector<std::string> made;

    void Step() {
        time.Advance(1.0 / 60);
        calls.RunDue();
    }
    // The frame number is read when the call is made, not when it is scheduled. The closure holds
    // `this`, so the Clock must stay where it is.
    auto Record(std::string what) {
        return [this, what] { made.push_back(what + " at " + std::to_string(time.frameCount())); };
    }
};

TEST(DelayedCalls, AreMadeOnTheFrameTheirDelayIsReachedInScheduleOrder) {
    Clock clock;
    int owner = 0;
    clock.calls.Invoke(&owner, "Unlock", 0.2f, clock.Record("unlock"));
    clock.calls.Invoke(&owner, "Swap", 0.2f, clock.Record("swap"));
    clock.calls.Invoke(&owner, "Now", 0, clock.Record("now"));
    for (int i = 0; i < 15; ++i)
        clock.Step();
    // 0.2 s at 1/60 s a frame is 12 frames. "Now" was scheduled last but is due first, in frame 1.
    EXPECT_THAT(clock.made, ElementsAre("now at 1", "unlock at 12", "swap at 12"));
    EXPECT_FALSE(clock.calls.IsInvoking(&owner, "Unlock"));
}

TEST(DelayedCalls, CancelByNameOrOwnerTouchesOnlyThose) {
    Clock clock;
    int first = 0;
    int second = 0;
    clock.calls.Invoke(&first, "A", 0.1f, clock.Record("first A"));
    clock.calls.Invoke(&first, "B", 0.1f, clock.Record("first B"));
    clock.calls.Invoke(&second, "A", 0.1f, clock.Record("second A"));
    clock.calls.Invoke(&second, "B", 0.1f, clock.Record("second B"));
    clock.calls.Cancel(&first, "A");
    clock.calls.CancelOwner(&second);
    EXPECT_TRUE(clock.calls.IsInvoking(&first, "B"));
    EXPECT_FALSE(clock.calls.IsInvoking(&second, "B"));
    for (int i = 0; i < 10; ++i)
        clock.Step();
    // Of the four calls only the first owner's "B" is left, due after 0.1 s, which is 6 frames.
    EXPECT_THAT(clock.made, ElementsAre("first B at 6"));
}

TEST(DelayedCalls, ACallScheduledByACallWaitsForALaterFrame) {
    Clock clock;
    int owner = 0;
    clock.calls.Invoke(&owner, "Outer", 0, [&] {
        clock.made.push_back("outer");
        // Scheduled during frame 1, so its earliest frame is 2 even with a delay of 0.
        clock.calls.Invoke(&owner, "Inner", 0, clock.Record("inner"));
    });
    clock.Step();
    EXPECT_THAT(clock.made, ElementsAre("outer"));
    clock.Step();
    EXPECT_THAT(clock.made, ElementsAre("outer", "inner at 2"));
}

}  // namespace
}  // namespace platform
