/*
 * Checks the frame in which each wait ends, how nested routines hand back, what stopping destroys
 * and where errors go. The tests start small coroutines on a clock and scheduler stepped together,
 * and compare a log or the frame number a routine recorded. Since Start runs a routine up to its
 * first wait, some results are expected before a frame is stepped.
 */
#include "platform/time/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "platform/time/routine_scheduler.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double FRAME = 1.0 / 60;

// A clock and a scheduler stepped the way the engine steps them.
struct Frames {
    GameTime time;
    // Declared after `time`, since it keeps a reference to it.
    RoutineScheduler routines{time};
    std::vector<std::string> log;
    bool tracePhases = false;

    void Step(double seconds = FRAME) {
        // The clock moves first, so both phases compare their waits with the new frame's time and
        // number.
        time.Advance(seconds);
        Trace("frame ");
        routines.RunFrame();
        Trace("end ");
        routines.RunEndOfFrame();
    }
    void Trace(const std::string& phase) {
        if (tracePhases)
            log.push_back(phase + std::to_string(time.frameCount()));
    }
    void StepUntil(std::int64_t frame) {
        // Does nothing when the frame is already reached, so a case may begin at frame 0.
        while (time.frameCount() < frame)
            Step();
    }
};

// Sets `frame` to the frame in which the wait ended.
Routine WaitThenRecord(Frames& frames, Wait wait, std::int64_t& frame) {
    // `wait` was passed by value and so lives in the coroutine frame; `frames` and `frame` are
    // references, and what they name must outlive the routine.
    co_await std::move(wait);
    frame = frames.time.frameCount();
}

struct WaitCase {
    const char* name;
    std::int64_t startFrame;  // frames stepped before the wait begins
    float timeScale;
    // A function, not a finished Wait, so that the test builds the wait itself from `seconds`.
    Wait (*wait)(float);
    float seconds;
    std::int64_t wakeFrame;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class WaitTiming : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitTiming, ResumesOnTheFirstFrameThatReachesTheTime) {
    const WaitCase& c = GetParam();
    Frames frames;
    frames.time.SetTimeScale(c.timeScale);
    frames.StepUntil(c.startFrame);
    // No frame has the number -1, so it means the routine has not gone on yet.
    std::int64_t woke = -1;
    frames.routines.Start(nullptr, WaitThenRecord(frames, c.wait(c.seconds), woke));
    // Stopping one frame short and then taking one step pins the wake-up to exactly one frame.
    frames.StepUntil(c.wakeFrame - 1);
    EXPECT_EQ(woke, -1) << "woke early";
    frames.Step();
    EXPECT_EQ(woke, c.wakeFrame);
}

// At 60 steps a second 0.3 s takes 18 frames, so a wait begun in frame 1 ends in frame 19. At half
// speed a frame adds only 1/120 s of game time, which makes it 36. The realtime case runs at scale
// 0, where game time stands still, and still ends in frame 18. Seven seconds, 420 frames, shows
// that the rounding of a long sum stays within the clock's tolerance.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTiming,
    ::testing::Values(WaitCase{"ThreeTenthsFromStart", 0, 1, WaitSeconds, 0.3f, 18},
                      WaitCase{"ThreeTenthsFromFrameOne", 1, 1, WaitSeconds, 0.3f, 19},
                      WaitCase{"ZeroWaitsOneFrame", 5, 1, WaitSeconds, 0, 6},
                      WaitCase{"OneFrameOfTime", 0, 1, WaitSeconds, 1.0f / 60, 1},
                      WaitCase{"SevenSeconds", 0, 1, WaitSeconds, 7, 420},
                      WaitCase{"HalfSpeedTakesTwiceTheFrames", 0, 0.5f, WaitSeconds, 0.3f, 36},
                      WaitCase{"RealtimeIgnoresTheScale", 0, 0, WaitSecondsRealtime, 0.3f, 18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Waits, ZeroTimeScaleHoldsGameTimeWaitsForever) {
    Frames frames;
    frames.time.SetTimeScale(0);
    std::int64_t woke = -1;
    frames.routines.Start(nullptr, WaitThenRecord(frames, WaitSeconds(0.1f), woke));
    // At normal speed 0.1 s would be over in frame 6; here game time is still 0 after 100 frames.
    frames.StepUntil(100);
    EXPECT_EQ(woke, -1);
}

Routine Trace(Frames& frames) {
    frames.log.push_back("started");
    co_await NextFrame();
    frames.log.push_back("next frame");
    co_await EndOfFrame();
    frames.log.push_back("end of frame");
    co_await EndOfFrame();
    frames.log.push_back("end of frame again");
}

TEST(Waits, NextFrameAndEndOfFrameResumeInTheirPhase) {
    Frames frames;
    frames.tracePhases = true;
    frames.Step();
    // Started between frames 1 and 2, after the end phase of frame 1, so NextFrame ends in frame
    // 2. The first EndOfFrame is awaited in that frame's main phase and ends with the same frame;
    // the second is awaited in the end phase and lasts until the end of frame 3.
    frames.routines.Start(nullptr, Trace(frames));
    frames.Step();
    frames.Step();
    EXPECT_THAT(frames.log,
                ElementsAre("frame 1", "end 1", "started", "frame 2", "next frame", "end 2",
                            "end of frame", "frame 3", "end 3", "end of frame again"));
}

TEST(Waits, WaitUntilGoesOnAtOnceOrOnTheFirstFrameItHolds) {
    Frames frames;
    bool flag = true;
    std::int64_t woke = -1;
    frames.routines.Start(nullptr, WaitThenRecord(frames, WaitUntil([&] { return flag; }), woke));
    EXPECT_EQ(woke, 0) << "a true predicate does not suspend";

    flag = false;
    // `woke` is still 0 from the first routine, so the 4 expected below can only come from this
    // one.
    frames.routines.Start(nullptr, WaitThenRecord(frames, WaitUntil([&] { return flag; }), woke));
    frames.StepUntil(3);
    // The predicate was false in frames 1 to 3 and is next checked in frame 4.
    flag = true;
    frames.Step();
    EXPECT_EQ(woke, 4);
}

// Records its destruction so a test can see that a stopped routine's frame is gone.
struct Guard {
    std::vector<std::string>& log;
    std::string name;
    ~Guard() { log.push_back(name + " destroyed"); }
};

Routine Child(Frames& frames, float seconds) {
    Guard guard{frames.log, "child"};
    frames.log.push_back("child starts");
    co_await WaitSeconds(seconds);
    frames.log.push_back("child ends in frame " + std::to_string(frames.time.frameCount()));
}

Routine Parent(Frames& frames) {
    Guard guard{frames.log, "parent"};
    // The temporary Routine lives until the end of this statement, so the child's frame, and its
    // guard, are gone before the parent's next line runs.
    co_await Child(frames, 0.05f);
    frames.log.push_back("parent goes on in frame " + std::to_string(frames.time.frameCount()));
    co_await NextFrame();
    frames.log.push_back("parent ends");
}

TEST(NestedRoutines, RunAtOnceAndHandBackInTheFrameTheyEnd) {
    Frames frames;
    frames.routines.Start(nullptr, Parent(frames));
    EXPECT_THAT(frames.log, ElementsAre("child starts"));
    frames.log.clear();
    // 0.05 s is 3 frames, so the child ends in frame 3 and the parent goes on in that same frame.
    // Its NextFrame then ends in frame 4.
    frames.StepUntil(4);
    EXPECT_THAT(frames.log,
                ElementsAre("child ends in frame 3", "child destroyed", "parent goes on in frame 3",
                            "parent ends", "parent destroyed"));
    EXPECT_EQ(frames.routines.runningCount(), 0u);
}

TEST(StoppingRoutines, ByHandleOrOwnerDestroysTheWholeChain) {
    Frames frames;
    int owner = 0;
    const RoutineHandle byHandle = frames.routines.Start(nullptr, Parent(frames));
    frames.routines.Start(&owner, Parent(frames));
    frames.log.clear();

    frames.routines.Stop(byHandle);
    // The parent is suspended inside its co_await, so destroying its frame first destroys the
    // awaited child and then the parent's own guard.
    EXPECT_THAT(frames.log, ElementsAre("child destroyed", "parent destroyed"));
    EXPECT_FALSE(frames.routines.IsRunning(byHandle));

    frames.log.clear();
    frames.routines.StopOwner(&owner);
    EXPECT_THAT(frames.log, ElementsAre("child destroyed", "parent destroyed"));
    frames.StepUntil(10);
    EXPECT_EQ(frames.routines.runningCount(), 0u);
    frames.routines.Stop(byHandle);  // stopping again is harmless
}

// Takes the handle by reference because Start returns it only after the body has run to its first
// wait. By the time NextFrame ends, the caller has assigned it.
Routine StopsItself(Frames& frames, RoutineHandle& self) {
    Guard guard{frames.log, "self"};
    co_await NextFrame();
    // Only marks the routine, as it is running: the next line is still logged, and the frame is
    // destroyed at the co_await that follows.
    frames.routines.Stop(self);
    frames.log.push_back("still running until it suspends");
    co_await NextFrame();
    frames.log.push_back("never");
}

TEST(StoppingRoutines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Frames frames;
    RoutineHandle self;
    self = frames.routines.Start(nullptr, StopsItself(frames, self));
    frames.StepUntil(3);
    EXPECT_THAT(frames.log, ::testing::Contains("still running until it suspends"));
    EXPECT_THAT(frames.log, ::testing::Contains("self destroyed"));
    EXPECT_THAT(frames.log, ::testing::Not(::testing::Contains("never")));
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("no tile 7");
}

Routine CatchesNested(std::string& caught) {
    try {
        // The nested routine's exception is kept in its promise and rethrown by this co_await,
        // inside the try block.
        co_await Throws();
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

TEST(RoutineErrors, ReachTheAwaiterOrTheLog) {
    std::vector<std::string> lines;
    const LogSink previous =
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Frames frames;
    std::string caught;
    frames.routines.Start(nullptr, CatchesNested(caught));
    // Nothing awaits this one, so its error goes to the log. The routine above catches the same
    // error, which leaves exactly one line.
    frames.routines.Start(nullptr, Throws());
    frames.Step();
    // The sink refers to the local `lines`, so the previous one is put back before the test ends.
    SetLogSink(previous);
    EXPECT_EQ(caught, "no tile 7");
    EXPECT_THAT(lines, ElementsAre(HasSubstr("A routine ended on an error: no tile 7")));
    EXPECT_EQ(frames.routines.runningCount(), 0u);
}

TEST(RoutineErrors, NegativeWaitIsLoggedAndWaitsOneFrame) {
    std::vector<std::string> lines;
    const LogSink previous =
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Frames frames;
    std::int64_t woke = -1;
    // The warning is logged as WaitSeconds builds the wait, so the sink has to be in place by now.
    // The -2 becomes 0, which ends in frame 1.
    frames.routines.Start(nullptr, WaitThenRecord(frames, WaitSeconds(-2), woke));
    frames.Step();
    SetLogSink(previous);
    EXPECT_EQ(woke, 1);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("WaitSeconds needs a time of at least 0 s, got -2")));
}

}  // namespace
}  // namespace platform
