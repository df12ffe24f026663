/*
 * Exercises the sequencer frame by frame on a small test scene. Steps write their label and frame
 * number to a shared log through a Probe, while the two callbacks record the frames in which
 * sequences end. The fixture moves to frame 1 before a test acts, and sixty frames make one
 * second, so an effect of s seconds started at once ends in frame 1 + 60 * s. The last test stands
 * apart and checks how a typed step receives a target of another kind.
 */
#include "board/animation_sequencer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/test_frames.h"

namespace VarnFramework::Utils::AnimationSequencer {
namespace {

using ::testing::ElementsAre;

// A view that records in which frame each step acted on it.
class Probe : public platform::Component {
  public:
    // Belongs to the fixture and must be set before a step runs, since RecordStep writes through
    // it unchecked.
    std::vector<std::string>* log = nullptr;
};

// Writes "<label>@<frame>" when executed and reports `reported`.
class RecordStep : public BaseAnimation<Probe> {
  public:
    RecordStep(std::string label, float reported, const platform::GameTime& time)
        : label_(std::move(label)), reported_(reported), time_(time) {}
    using BaseAnimation::Execute;

  protected:
    // The value returned is what the sequencer waits for, so a test sets the length of a step
    // through `reported`.
    float Execute(Probe* target) override {
        target->log->push_back(label_ + "@" + std::to_string(time_.frameCount()));
        return reported_;
    }

  private:
    std::string label_;
    float reported_;
    const platform::GameTime& time_;
};

class SequencerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sequencer = &frames.scenes.CreateGameObject("Sequencer").AddComponent<AnimationSequencer>();
        probe = &frames.scenes.CreateGameObject("Probe").AddComponent<Probe>();
        probe->log = &log;
        sequencer->OnComplete.Add([this] { completions.push_back(Frame()); });
        sequencer->OnAllSequencesComplete.Add([this] { allCompletions.push_back(Frame()); });
        frames.Step();  // frame 1: the test acts in frame 1 from here
    }
    std::int64_t Frame() const { return frames.time.frameCount(); }
    std::unique_ptr<IAnimation> Step(std::string label, float reported = 0) {
        return std::make_unique<RecordStep>(std::move(label), reported, frames.time);
    }
    // A single-step sequence on the probe.
    std::unique_ptr<AnimationSequence> On(std::string label, float reported = 0,
                                          bool parallel = false) {
        auto sequence = std::make_unique<AnimationSequence>(probe, parallel);
        sequence->Add(Step(std::move(label), reported));
        return sequence;
    }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i)
            frames.Step();
    }

    std::vector<std::string> log;
    std::vector<std::int64_t> completions, allCompletions;
    // Declared after the log and the frame lists, so it is destroyed before them, while the places
    // that probes and callbacks write to still exist.
    platform::TestFrames frames;
    AnimationSequencer* sequencer = nullptr;
    Probe* probe = nullptr;
};

TEST_F(SequencerTest, StepsReportingZeroRunInOneFrame) {
    auto sequence = std::make_unique<AnimationSequence>(probe, false);
    sequence->Add(Step("a")).Add(Step("b")).Add(Step("c"));
    sequencer->RunSequence(std::move(sequence));
    EXPECT_THAT(log, ElementsAre("a@1", "b@1", "c@1"));
    // No step asks for a wait, so the whole sequence ends inside the RunSequence call, callbacks
    // included.
    EXPECT_THAT(completions, ElementsAre(1));
    EXPECT_THAT(allCompletions, ElementsAre(1));
    EXPECT_EQ(sequencer->sequenceCount(), 0);
}

TEST_F(SequencerTest, ParallelWithNestedSequencesEndsOneFrameAfterItsLastChild) {
    auto parallel = std::make_unique<AnimationSequence>(true);
    for (const char* label : {"a", "b", "c"})
        parallel->Add(On(label));
    sequencer->RunSequence(std::move(parallel));
    EXPECT_THAT(log, ElementsAre("a@1", "b@1", "c@1"));
    // The three children are already done, but the parallel sequence still awaits a frame after
    // clearing them, so it counts as running.
    EXPECT_EQ(sequencer->sequenceCount(), 1);
    frames.Step();
    EXPECT_THAT(completions, ElementsAre(2));
}

// Each group starts its child at once and ends one frame later, which is when the chain reaches
// the next group. So "a" runs in frame 1, "b" in 2, "d" in 4, and the chain ends in frame 5.
TEST_F(SequencerTest, SequentialOfParallelGroupsAdvancesOneGroupPerFrame) {
    auto chain = std::make_unique<AnimationSequence>(false);
    for (const char* label : {"a", "b", "c", "d"}) {
        auto group = std::make_unique<AnimationSequence>(true);
        group->Add(On(label));
        chain->Add(std::move(group));
    }
    sequencer->RunSequence(std::move(chain));
    StepFrames(4);
    EXPECT_THAT(log, ElementsAre("a@1", "b@2", "c@3", "d@4"));
    EXPECT_THAT(completions, ElementsAre(5));
}

TEST_F(SequencerTest, ParallelPlainStepsStartTogetherAndWaitForTheLongest) {
    auto parallel = std::make_unique<AnimationSequence>(probe, true);
    parallel->Add(Step("short", 0.2f)).Add(Step("long", 0.5f));
    sequencer->RunSequence(std::move(parallel));
    EXPECT_THAT(log, ElementsAre("short@1", "long@1"));
    // Reaches frame 30, 29/60 s or about 0.48 s after the start, just short of the longest step.
    StepFrames(29);
    EXPECT_TRUE(completions.empty());
    frames.Step();  // 0.5 s after frame 1
    EXPECT_THAT(completions, ElementsAre(31));
}

TEST_F(SequencerTest, DelayHoldsTheNextStep) {
    auto sequence = std::make_unique<AnimationSequence>(probe, false);
    sequence->Add(Step("a")).Add<DelayAnimation>(0.3f).Add(Step("b"));
    sequencer->RunSequence(std::move(sequence));
    StepFrames(20);
    // The delay of 0.3 s is 18 frames, so "b" runs in frame 1 + 18 = 19.
    EXPECT_THAT(log, ElementsAre("a@1", "b@19"));
}

TEST_F(SequencerTest, StepsWithoutALiveTargetAreSkipped) {
    auto container = std::make_unique<AnimationSequence>(true);
    // The container was built without a target, so its own plain step is skipped, while nested
    // sequences use their own targets.
    container->Add(Step("no target"));
    auto doomed = std::make_unique<AnimationSequence>(
        &frames.scenes.CreateGameObject("Doomed").AddComponent<Probe>(), false);
    doomed->Add(Step("destroyed target"));
    // The target dies after the step is added but before the run, so the check made at execution
    // has to catch it.
    frames.scenes.DestroyImmediate(doomed->target->gameObject());
    container->Add(std::move(doomed)).Add(On("alive"));
    sequencer->RunSequence(std::move(container));
    frames.Step();
    EXPECT_THAT(log, ElementsAre("alive@1"));
    EXPECT_THAT(completions, ElementsAre(2));
}

TEST_F(SequencerTest, NullSequenceChangesNothing) {
    sequencer->RunSequence(nullptr);
    EXPECT_EQ(sequencer->sequenceCount(), 0);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(allCompletions.empty());
}

TEST_F(SequencerTest, OverlappingSequencesRaiseAllCompleteOnceAtTheLaterEnd) {
    sequencer->RunSequence(On("short", 0.1f));
    sequencer->RunSequence(On("long", 1.0f));
    EXPECT_EQ(sequencer->sequenceCount(), 2);
    StepFrames(60);
    // The waits of 0.1 s and 1.0 s are 6 and 60 frames. In frame 7 the long sequence is still
    // counted, so only frame 61 brings the count to zero.
    EXPECT_THAT(completions, ElementsAre(7, 61));
    EXPECT_THAT(allCompletions, ElementsAre(61));
}

TEST_F(SequencerTest, DestroyingTheSequencerStopsSequencesSilently) {
    sequencer->RunSequence(On("a", 1.0f));
    frames.scenes.DestroyImmediate(sequencer->gameObject());
    // Goes past frame 61, where the sequence would have ended had its routine gone on.
    StepFrames(70);
    EXPECT_TRUE(completions.empty());
}

TEST(BaseAnimationTest, TargetOfAnotherKindArrivesAsNull) {
    class Seen : public BaseAnimation<Probe> {
      public:
        using BaseAnimation::Execute;
        bool sawNull = false;

      protected:
        float Execute(Probe* target) override {
            sawNull = target == nullptr;
            return 0.5f;
        }
    };
    platform::TestFrames frames;
    // A sequencer serves here as a component that is not a Probe.
    auto& other = frames.scenes.CreateGameObject("Other").AddComponent<AnimationSequencer>();
    Seen step;
    // The step still runs and its result is passed on, so a typed step has to cope with a null
    // target itself.
    EXPECT_EQ(step.Execute(&other), 0.5f);
    EXPECT_TRUE(step.sawNull);
}

}  // namespace
}  // namespace VarnFramework::Utils::AnimationSequencer
