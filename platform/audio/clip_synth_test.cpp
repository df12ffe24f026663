/*
 * Synthesises the clips once for the whole suite and measures the samples themselves: length,
 * peak, loudness, pitch and how the ends behave. The table of shapes gives both the expected order
 * of names and the allowed durations. Effects must begin and end at zero, while the looping music
 * must keep its level across the seam, so the two kinds are checked by different tests.
 */
#include "platform/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace platform {
namespace {

struct ClipShape {
    const char* name;
    float minSeconds;
    float maxSeconds;
};

// Effects are short enough to overlap without clutter; the win and the music are longer.
const ClipShape SHAPES[] = {
    {"Click", 0.02f, 0.08f},     {"TabChange", 0.04f, 0.15f}, {"Window", 0.2f, 0.5f},
    {"Move0", 0.08f, 0.25f},     {"Move1", 0.08f, 0.25f},     {"Move2", 0.08f, 0.25f},
    {"Move3", 0.08f, 0.25f},     {"Move4", 0.08f, 0.25f},     {"Undo0", 0.08f, 0.25f},
    {"Undo1", 0.08f, 0.25f},     {"Undo2", 0.08f, 0.25f},     {"ChainUndo", 0.2f, 0.7f},
    {"Destination", 0.3f, 0.9f}, {"Star", 0.3f, 1.0f},        {"Teleport", 0.2f, 0.6f},
    {"Win", 1.0f, 2.5f},         {"ResultStar0", 0.3f, 1.0f}, {"ResultStar1", 0.3f, 1.0f},
    {"ResultStar2", 0.3f, 1.0f}, {"Music", 12.0f, 40.0f},
};

// An empty span gives 0. NaN samples are passed over, because std::max keeps its first argument
// when the comparison is false, so finiteness needs its own check.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The pitch of a plain tone, from how often it crosses zero.
float PitchHz(std::span<const float> samples) {
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    // A period has two crossings, hence the half. Over 0.08 s (3528 samples), 84 crossings give 42
    // * 44100 / 3528 = 525 Hz; one crossing more or less shifts the result by 6.25 Hz.
    return static_cast<float>(crossings) / 2 * CLIP_SAMPLE_RATE /
           static_cast<float>(samples.size());
}

size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * CLIP_SAMPLE_RATE);
}

class ClipSynthTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (SynthesizedClip& clip : SynthesizeClips()) {
            // The list keeps order and duplicates, which the map would lose: it sorts by name and
            // ignores a second clip of the same name.
            names_.push_back(clip.name);
            clips_.emplace(clip.name, std::move(clip));
        }
    }
    static const SynthesizedClip& Clip(const std::string& name) { return clips_.at(name); }

    static std::vector<std::string> names_;  // in the order made
    static std::map<std::string, SynthesizedClip> clips_;
};

std::vector<std::string> ClipSynthTest::names_;
std::map<std::string, SynthesizedClip> ClipSynthTest::clips_;

TEST_F(ClipSynthTest, MakesExactlyTheGamesClips) {
    const std::vector<std::string>& names = names_;
    std::vector<std::string> expected;
    for (const ClipShape& shape : SHAPES)
        expected.emplace_back(shape.name);
    EXPECT_EQ(names, expected);
}

TEST_F(ClipSynthTest, EveryClipHasItsLengthIsAudibleAndNeverClips) {
    for (const ClipShape& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        const SynthesizedClip& clip = Clip(shape.name);
        EXPECT_GE(clip.Seconds(), shape.minSeconds);
        EXPECT_LE(clip.Seconds(), shape.maxSeconds);
        EXPECT_TRUE(std::ranges::all_of(clip.samples, [](float s) { return std::isfinite(s); }));
        EXPECT_LE(Peak(clip.samples), 0.8f);  // headroom for several sounds at once
        EXPECT_GE(Peak(clip.samples), 0.3f);
    }
}

TEST_F(ClipSynthTest, EffectsFadeInFromSilenceAndOutToSilence) {
    for (const ClipShape& shape : SHAPES) {
        const SynthesizedClip& clip = Clip(shape.name);
        if (clip.loops)
            continue;
        SCOPED_TRACE(shape.name);
        const std::span<const float> samples = clip.samples;
        const float peak = Peak(samples);
        // Exact comparison works here because the synthesiser's fades multiply the first and last
        // sample by exactly zero.
        EXPECT_EQ(samples.front(), 0.0f);
        EXPECT_EQ(samples.back(), 0.0f);
        // The fade-in lasts 88 samples and the fade-out 441. At the inner edge of these windows
        // the gain, a squared sine, has reached only about 0.13 and 0.09, which leaves room under
        // the quarter.
        EXPECT_LT(Peak(samples.first(Samples(0.0005f))), 0.25f * peak);
        EXPECT_LT(Peak(samples.last(Samples(0.002f))), 0.25f * peak);
    }
}

TEST_F(ClipSynthTest, FillBlipsRiseThroughTheScale) {
    const float expectedHz[] = {523, 587, 659, 784, 880};  // C5 D5 E5 G5 A5
    for (size_t i = 0; i < std::size(expectedHz); ++i) {
        const auto& samples = Clip("Move" + std::to_string(i)).samples;
        // The blip glides up by 3% over its full 0.17 s, so its early part stays near the starting
        // note. Neighbouring notes are at least 12% apart, so a 5% tolerance cannot mistake one
        // for another.
        const float pitch = PitchHz(std::span(samples).first(Samples(0.08f)));
        EXPECT_NEAR(pitch, expectedHz[i], expectedHz[i] * 0.05f) << "Move" << i;
    }
}

// Played on a loop, the end must lead into the start like any two neighbouring samples, with no
// fade or dip around the seam.
TEST_F(ClipSynthTest, MusicLoopsWithoutASeam) {
    const SynthesizedClip& music = Clip("Music");
    ASSERT_TRUE(music.loops);
    const std::vector<float>& s = music.samples;
    const size_t n = s.size();
    double nearbySteps = 0;
    // Sums 200 steps on each side of the seam but not the seam itself; dividing by 400 below gives
    // the average step.
    for (size_t i = 1; i <= 200; ++i)
        nearbySteps += std::abs(s[i] - s[i - 1]) + std::abs(s[n - i] - s[n - i - 1]);
    const float seamStep = std::abs(s.front() - s.back());
    EXPECT_LE(seamStep, 3 * nearbySteps / 400 + 1e-6) << "the seam jumps";

    const float overall = Rms(s);
    // A fade to zero at both ends would pass the step check, so the level beside the seam is
    // compared with the whole loop's.
    EXPECT_GT(Rms(std::span(s).first(Samples(0.25f))), 0.4f * overall);
    EXPECT_GT(Rms(std::span(s).last(Samples(0.25f))), 0.4f * overall);
}

}  // namespace
}  // namespace platform
