/*
 * Plays tweens and sequences at a fixed 60 fps and checks both the values they set and the frames
 * their callbacks run in. The fixture's step moves the clock, then the tweens. Callbacks add a
 * name and a frame number to one shared list, so a single comparison checks order and timing.
 * Durations are whole numbers of frames: 0.05 s is 3, 0.2 s is 12.
 */
#include "platform/tween/tween_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

constexpr double FRAME = 1.0 / 60;

// The tween manager keeps a reference to `time`, so `time` is declared first: it is built before
// the others and destroyed after them.
class Tweens : public ::testing::Test {
  protected:
    GameTime time;
    RoutineScheduler routines{time};
    DelayedCalls calls{time};
    SceneManager scenes{time, routines, calls};
    TweenManager tweens{time};
    std::vector<std::string> events;

    // The clock moves first, so Update sees the new frame's delta and callbacks record the new
    // frame's number.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            time.Advance(FRAME);
            tweens.Update();
        }
    }
    // `what` is copied because the callback outlives this call; the frame number is read when the
    // callback runs, not when it is made.
    auto Record(std::string what) {
        return [this, what] { events.push_back(what + " " + std::to_string(time.frameCount())); };
    }
    Transform& NewTransform(const char* name = "Object") {
        return scenes.CreateGameObject(name).transform();
    }
};

// Created in frame 3 and lasting 12 frames, the tween must end in frame 15.
TEST_F(Tweens, ATweenEndsOnTheFrameItsDurationIsReachedWithItsEndValue) {
    Transform& tip = NewTransform();
    Step(3);
    tweens.Move(tip, {2, 4, 0}, 0.2f).SetEase(Ease::Linear).OnComplete(Record("done"));
    Step(6);
    EXPECT_NEAR(tip.position().x, 1, 1e-5) << "halfway after 6 of 12 frames";
    Step(5);
    EXPECT_TRUE(events.empty());
    Step(1);
    EXPECT_THAT(events, ElementsAre("done 15"));
    EXPECT_EQ(tip.position(), (Vector3{2, 4, 0}));
    EXPECT_EQ(tweens.playingCount(), 0);
}

// The 3 frames of delay come once, then four loops of 6 frames: 3 + 24 = 27. An even number of
// yoyo loops finishes on a backward one, hence 0.8 at the end.
TEST_F(Tweens, DelayAndYoyoLoopsEndWhereTheyBegan) {
    Transform& t = NewTransform();
    t.SetLocalScale({0.8f, 0.8f, 0.8f});
    Tween pulse = tweens.Scale(t, 1.0f, 0.1f).SetLoops(4, LoopType::Yoyo).SetDelay(0.05f);
    pulse.OnComplete(Record("pulse done"));
    Step(3);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.8f) << "nothing moves during the delay";
    Step(6);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-5) << "first loop ends at the end value";
    Step(6);
    EXPECT_NEAR(t.localScale().x, 0.8f, 1e-5) << "second loop plays back";
    Step(12);
    EXPECT_THAT(events, ElementsAre("pulse done 27"));
    EXPECT_NEAR(t.localScale().x, 0.8f, 1e-5);
    EXPECT_FALSE(pulse.IsActive());
}

// After 30 of 60 frames the linear `a` stands at 5 and stays there, without its callback. `b` is
// still in the first of three loops, yet Complete skips the rest, sets 10 and calls back at once,
// in frame 30.
TEST_F(Tweens, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    Transform& killed = NewTransform("killed");
    Transform& completed = NewTransform("completed");
    Transform& forever = NewTransform("forever");
    Tween a = tweens.LocalMoveX(killed, 10, 1).SetEase(Ease::Linear).OnComplete(Record("a"));
    Tween b =
        tweens.LocalMoveX(completed, 10, 1).SetLoops(3, LoopType::Restart).OnComplete(Record("b"));
    Tween c = tweens.LocalMoveX(forever, 10, 1).SetEase(Ease::Linear).SetLoops(-1);
    Step(30);
    a.Kill();
    b.Complete();
    c.Complete();
    EXPECT_NEAR(killed.localPosition().x, 5, 1e-4);
    EXPECT_FLOAT_EQ(completed.localPosition().x, 10);
    EXPECT_THAT(events, ElementsAre("b 30"));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive()) << "Complete does nothing to an endless tween";
    // Unlike Complete, a kill ends an endless tween even when asked to complete it.
    c.Kill(true);
    EXPECT_FALSE(c.IsActive());
    Step(60);
    EXPECT_NEAR(killed.localPosition().x, 5, 1e-4);
    EXPECT_THAT(events, ElementsAre("b 30"));
}

// No frame has passed at the kill, so completing must reach the end values from tweens that were
// never advanced. `b` then plays 30 of its 60 frames, which gives 0.5.
TEST_F(Tweens, KillTargetTouchesOnlyThatTargetsTweens) {
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    tweens.Move(a, {1, 0, 0}, 1);
    tweens.Scale(a, 2.0f, 1);
    tweens.Move(b, {1, 0, 0}, 1).SetEase(Ease::Linear);
    EXPECT_EQ(tweens.KillTarget(a, true), 2);
    EXPECT_EQ(a.position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(a.localScale(), (Vector3{2, 2, 2}));
    Step(30);
    EXPECT_NEAR(b.position().x, 0.5f, 1e-4);
    EXPECT_EQ(tweens.playingCount(), 1);
}

// The object goes in frame 5 of 30; the next 60 frames run past the planned end, where a surviving
// tween would have called back.
TEST_F(Tweens, ATweenOfADestroyedObjectEndsSilently) {
    GameObject& object = scenes.CreateGameObject("Tile");
    tweens.Move(object.transform(), {1, 1, 0}, 0.5f).OnComplete(Record("never"));
    Step(5);
    scenes.DestroyImmediate(object);
    Step(60);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.playingCount(), 0);
}

// At time scale 0 the scaled tween makes no progress, while SetUpdate(true) lets the other one run
// through its 0.5 s in 30 frames.
TEST_F(Tweens, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0;
    float unscaled = 0;
    tweens.To<float>(
        {}, [&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    tweens
        .To<float>(
            {}, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f)
        .SetUpdate(true);
    time.SetTimeScale(0);
    Step(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

// From 350 to 10 the short way is 20 degrees up, so the angle passes 360 halfway and ends at 370;
// it is not wrapped back to 10.
TEST_F(Tweens, RotationTakesTheShortWayAndFadeKeepsTheColour) {
    Transform& t = NewTransform();
    t.SetLocalRotation(350);
    tweens.LocalRotate(t, 10, 0.2f).SetEase(Ease::Linear);
    Color color{0.2f, 0.4f, 0.6f, 1};
    tweens
        .Fade(
            {}, [&] { return color; }, [&](Color c) { color = c; }, 0, 0.2f)
        .SetEase(Ease::Linear);
    Step(6);
    EXPECT_NEAR(t.localRotation(), 360, 1e-3);
    EXPECT_NEAR(color.a, 0.5f, 1e-5);
    EXPECT_EQ(color.WithAlpha(1), (Color{0.2f, 0.4f, 0.6f, 1}));
    Step(6);
    EXPECT_NEAR(t.localRotation(), 370, 1e-3);
}

// The sequence plays on frames 1 to 12 (0.2 s) and again on 13 to 24:
//   0.00 A: x 0 → 1 over 0.1, joined by B: y 0 → 1 over 0.2
//   0.05 C: z 0 → 1 over 0.05 (inserted)
//   0.10 callback "mid" (inserted), 0.20 callback "end" (appended after B)
TEST_F(Tweens, ASequencePlacesItsItemsAndCallsBackOnTheRightFrames) {
    Vector3 v;
    // `member` is captured by value because the parameter is gone once this lambda returns; `v`
    // belongs to the test and is shared by the three tweens.
    auto axis = [&](float Vector3::*member, float duration) {
        return tweens
            .To<float>(
                {}, [&v, member] { return v.*member; }, [&v, member](float f) { v.*member = f; }, 1,
                duration)
            .SetEase(Ease::Linear);
    };
    Tween a = axis(&Vector3::x, 0.1f);
    Tween b = axis(&Vector3::y, 0.2f);
    Tween c = axis(&Vector3::z, 0.05f);
    Sequence sequence = tweens.CreateSequence();
    // Join places `b` at the start of `a`, not after it; Insert and InsertCallback take times
    // counted from the start of the sequence.
    sequence.Append(a).Join(b).Insert(0.05f, c).InsertCallback(0.1f, Record("mid"));
    sequence.AppendCallback(Record("end")).SetLoops(2).OnComplete(Record("complete"));
    // Duration covers one loop: `b` reaches furthest, to 0.2 s, and SetLoops(2) does not double
    // it.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.2f);

    Step(2);
    EXPECT_NEAR(v.x, 2.0f / 6, 1e-5);
    EXPECT_NEAR(v.y, 2.0f / 12, 1e-5);
    EXPECT_EQ(v.z, 0) << "C has not been reached";
    Step(4);
    EXPECT_NEAR(v.x, 1, 1e-5);
    EXPECT_NEAR(v.z, 1, 1e-5);
    Step(1);
    EXPECT_NEAR(v.y, 7.0f / 12, 1e-5);
    Step(6);  // frame 13: the second loop starts over
    EXPECT_NEAR(v.x, 1.0f / 6, 1e-5);
    EXPECT_EQ(v.z, 0) << "restarting rewinds C";
    Step(11);
    EXPECT_THAT(events, ElementsAre("mid 6", "end 12", "mid 18", "end 24", "complete 24"));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(a.IsActive()) << "nested tweens end with their sequence";
}

// The outer ease bends time for nested callbacks too: the inner end lies at 0.1 s on the timeline,
// which would be frame 6 without the ease but comes in frame 9.
TEST_F(Tweens, SequencesNestAndTakeAnEaseOverTheirWholeTimeline) {
    float first = 0;
    float second = 0;
    auto linear = [&](float& value) {
        return tweens
            .To<float>(
                {}, [&value] { return value; }, [&value](float v) { value = v; }, 1, 0.1f)
            .SetEase(Ease::Linear);
    };
    Sequence inner =
        tweens.CreateSequence().Append(linear(first)).AppendCallback(Record("inner end"));
    Sequence outer = tweens.CreateSequence().Append(inner).Append(linear(second));
    outer.SetEase(Ease::InQuad).OnComplete(Record("outer end"));
    // The 0.2 s timeline is eased in quadratically: at time t it stands at 0.2 (t / 0.2)².
    Step(6);  // 0.1 s: the timeline at 0.05 s, halfway through the inner sequence
    EXPECT_NEAR(first, 0.5f, 1e-5);
    EXPECT_EQ(second, 0);
    Step(3);  // 0.15 s: the timeline at 0.1125 s, the inner sequence ended (at 0.141 s, frame 9)
    EXPECT_NEAR(first, 1, 1e-5);
    // 0.1125 s is 0.0125 s into the second tween's 0.1 s, hence 0.125.
    EXPECT_NEAR(second, 0.125f, 1e-5);
    Step(3);
    EXPECT_THAT(events, ElementsAre("inner end 9", "outer end 12"));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Tweens, ASequenceCallbackAtZeroFiresOnTheFirstFrameAndEachRestart) {
    // Loops of 0.05 s begin at 0, 0.05 and 0.1 s: frames 1 (the first played), 3 and 6.
    tweens.CreateSequence().AppendCallback(Record("start")).AppendInterval(0.05f).SetLoops(3);
    // The three loops end at 0.15 s, frame 9; the frames after that show that the end does not
    // fire a fourth "start".
    Step(12);
    EXPECT_THAT(events, ElementsAre("start 1", "start 3", "start 6"));
}

TEST_F(Tweens, NestedTweensAreControlledOnlyThroughTheirSequence) {
    Transform& t = NewTransform();
    Tween inner = tweens.LocalMoveX(t, 1, 0.5f);
    Sequence outer = tweens.CreateSequence().Append(inner);
    std::vector<std::string> lines;
    // The sink writes into a local list, so the previous sink must be back in place before the
    // list goes away.
    const LogSink previous =
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    inner.Kill();
    tweens.CreateSequence().Append(inner);
    // One played frame starts `outer`, which closes it to the Append that follows.
    Step(1);
    outer.Append(tweens.LocalMoveY(t, 1, 0.5f));
    SetLogSink(previous);
    EXPECT_THAT(
        lines, ElementsAre("[Tween] Cannot kill a tween inside a sequence; the sequence plays it.",
                           "[Tween] Cannot add a tween to a sequence: it is already in a sequence.",
                           "[Tween] Cannot add a tween to a sequence: the sequence has already "
                           "started playing."));
    EXPECT_TRUE(inner.IsActive());
    outer.Kill(true);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
}

// The third tween is one past the reserved 2: it is still created and plays, and growing to 4 logs
// a single line.
TEST_F(Tweens, GoingPastTheReservedCapacityWarnsAndGrows) {
    tweens.SetCapacity(2, 1);
    std::vector<std::string> lines;
    const LogSink previous =
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    float value = 0;
    for (int i = 0; i < 3; ++i)
        tweens.To<float>(
            {}, [&] { return value; }, [&](float f) { value = f; }, 1, 1);
    SetLogSink(previous);
    EXPECT_THAT(lines, ElementsAre("[Tween] 3 tweens are playing, more than the 2 reserved; the "
                                   "capacity grows to 4."));
    EXPECT_EQ(tweens.playingCount(), 3);
}

}  // namespace
}  // namespace platform
