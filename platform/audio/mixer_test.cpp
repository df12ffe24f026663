/*
 * Drives a mixer with fixed steps of 1/60 s and compares its volumes with values worked out by
 * hand. The transitions that take time last 0.1 s, which is six steps, so three steps land on the
 * midpoint.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/log_capture.h"

namespace platform {
namespace {

constexpr double FRAME = 1.0 / 60;

void RunFrames(Mixer& mixer, int frames) {
    for (int i = 0; i < frames; ++i)
        mixer.Update(FRAME);
}

TEST(MixerTest, StartsWithBothGroupsAtFullVolume) {
    const Mixer mixer;
    EXPECT_EQ(mixer.Current(), (MixerSnapshot{1, 1}));
}

TEST(MixerTest, MovesInAStraightLineAndLandsExactlyOnTheTargetAtTheLastFrame) {
    Mixer mixer;
    mixer.TransitionTo({.effects = 1, .music = 0}, 0.1);
    RunFrames(mixer, 3);
    EXPECT_FLOAT_EQ(mixer.Volume(AudioGroup::Music), 0.5f);
    EXPECT_FLOAT_EQ(mixer.Volume(AudioGroup::Effects), 1.0f);
    // Six steps in all: exact equality holds here only because Update closes the rounding gap at
    // the end.
    RunFrames(mixer, 3);
    EXPECT_EQ(mixer.Volume(AudioGroup::Music), 0.0f);
    // Further steps must leave the volumes at the target, since elapsed time is capped at the
    // duration.
    RunFrames(mixer, 10);
    EXPECT_EQ(mixer.Current(), (MixerSnapshot{1, 0}));
}

TEST(MixerTest, ANewTransitionStartsFromWhereTheOldOneIs) {
    Mixer mixer;
    mixer.TransitionTo({.effects = 0, .music = 0}, 0.1);
    RunFrames(mixer, 3);  // both at 0.5
    mixer.TransitionTo({.effects = 1, .music = 0}, 0.1);
    EXPECT_FLOAT_EQ(mixer.Volume(AudioGroup::Effects), 0.5f);
    // Halfway again, from 0.5: effects reach 0.5 + 0.5 / 2 = 0.75 and music falls to 0.25.
    RunFrames(mixer, 3);
    EXPECT_FLOAT_EQ(mixer.Volume(AudioGroup::Effects), 0.75f);
    EXPECT_FLOAT_EQ(mixer.Volume(AudioGroup::Music), 0.25f);
}

TEST(MixerTest, NoDurationMeansAtOnce) {
    for (const double seconds : {0.0, -1.0, std::nan("")}) {
        Mixer mixer;
        mixer.TransitionTo({.effects = 0, .music = 0.5f}, seconds);
        EXPECT_EQ(mixer.Current(), (MixerSnapshot{0, 0.5f})) << seconds;
    }
}

TEST(MixerTest, VolumesOutsideTheRangeAreClampedWithAWarning) {
    const LogCapture capture;
    Mixer mixer;
    // Zero seconds makes the clamped values readable without an Update.
    mixer.TransitionTo({.effects = 2, .music = std::nanf("")}, 0);
    EXPECT_EQ(mixer.Current(), (MixerSnapshot{1, 0}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "effects volume to 2"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "music volume to nan"));
}

}  // namespace
}  // namespace platform
