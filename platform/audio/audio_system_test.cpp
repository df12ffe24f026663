/*
 * These tests run a real AudioSystem on SDL's dummy driver, so what the sources report can be
 * compared with what SDL_mixer is doing on its channels. The fixture makes a new system with two
 * clips for each of its tests; a test then makes sources, starts them and moves game time on in
 * frames. Sources live in the test body, so they are gone before the fixture's system, as the
 * system requires. The tests outside the fixture make their own systems, because a system made
 * while another exists stays silent.
 */
#include "platform/audio/audio_system.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/log_capture.h"
#include "platform/audio/clip_synth.h"

namespace platform {
namespace {

// Half a second is 30 of these steps. Their sum in floating point can fall a hair short of 0.5,
// which the TIME_SLACK in Advance makes up for.
constexpr double FRAME = 1.0 / 60;

std::vector<float> Tone(double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * CLIP_SAMPLE_RATE));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 *
                                                        static_cast<double>(i) / CLIP_SAMPLE_RATE));
    return samples;
}

// Channels that are sounding in [first, last).
std::vector<int> SoundingChannels(int first = 0, int last = AudioSystem::CHANNELS) {
    std::vector<int> channels;
    // Asks SDL_mixer and not the system's own list of owners, so a channel that was given back
    // without a halt still counts while its last samples play out.
    for (int channel = first; channel < last; ++channel)
        if (Mix_Playing(channel))
            channels.push_back(channel);
    return channels;
}

// On the dummy driver, as every headless run plays.
class AudioSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, whose channel checks need an open
        // device.
        ASSERT_TRUE(system_.IsOpen());
        halfSecond_ = system_.AddClip("HalfSecond", Tone(0.5), CLIP_SAMPLE_RATE);
        longClip_ = system_.AddClip("OneAndAHalf", Tone(1.5), CLIP_SAMPLE_RATE);
    }

    // Steps whole frames, rounding the count: 0.5 - FRAME is 29 frames even when the division
    // gives slightly less than 29.
    void Run(double seconds) {
        for (int frame = static_cast<int>(std::lround(seconds / FRAME)); frame > 0; --frame)
            system_.Update(FRAME);
    }

    // Built before SetUp and destroyed after the test body. The next system to open waits for this
    // one's device to finish closing.
    AudioSystem system_{AudioDriver::Dummy};
    const AudioClip* halfSecond_ = nullptr;
    const AudioClip* longClip_ = nullptr;
};

TEST_F(AudioSystemTest, AOneShotStopsWhenItsClipHasPlayed) {
    AudioSource source(system_);
    source.SetClip(halfSecond_);
    source.Play();
    EXPECT_EQ(source.GetState(), AudioSource::State::Playing);
    EXPECT_EQ(SoundingChannels().size(), 1u);
    // After 29 frames 29/60 = 0.483 s have been played, short of the clip's 0.5 s; the 30th frame
    // ends it.
    Run(0.5 - FRAME);
    EXPECT_TRUE(source.IsPlaying());
    Run(FRAME);
    // Only the source's state is checked: a clip that ends by itself is let go without a halt, and
    // these frames take far less real time than the clip, so its channel may still be sounding.
    EXPECT_FALSE(source.IsPlaying());
}

// The game hands a source back to its pool once delay plus length have passed.
TEST_F(AudioSystemTest, ADelayedSourceWaitsThenPlaysItsWholeClip) {
    AudioSource source(system_);
    source.SetClip(longClip_);
    source.PlayDelayed(0.5);
    Run(0.5 - FRAME);
    EXPECT_EQ(source.GetState(), AudioSource::State::Waiting);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(SoundingChannels().empty());
    // The 30th frame uses up the delay, and Advance starts the clip within that same update. Any
    // overshoot is handed to Start as time already played, so delay and clip add up to 2 s without
    // an extra frame.
    Run(FRAME);
    EXPECT_EQ(source.GetState(), AudioSource::State::Playing);
    EXPECT_EQ(SoundingChannels().size(), 1u);
    Run(1.5 - FRAME);
    EXPECT_TRUE(source.IsPlaying());
    Run(FRAME);  // 2 s after the call
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSystemTest, ALoopPlaysUntilStoppedAndStopSilencesAtOnce) {
    AudioSource source(system_);
    source.SetClip(halfSecond_);
    source.SetLoop(true);
    source.Play();
    // Four times the clip's length: Advance does not look at the clip's end while the sound was
    // started as a loop.
    Run(2.0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(SoundingChannels().size(), 1u);
    // Stop halts the channel as well as giving it back, so nothing is sounding even before the
    // next update.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(SoundingChannels().empty());
}

// A sound keeps how it was started: switching a playing loop to one-shot must neither end the
// books on a channel that goes on looping nor cut the sound.
TEST_F(AudioSystemTest, ChangingLoopOrGroupWhilePlayingKeepsBooksAndSoundTogether) {
    AudioSource source(system_);
    source.SetClip(halfSecond_);
    source.SetLoop(true);
    source.Play();
    // These two calls change only what the next start will use; the running sound keeps the copies
    // that Start took.
    source.SetLoop(false);
    source.SetGroup(AudioGroup::Music);
    // With music at 0 and effects at 1, the channel's volume tells which group the running sound
    // follows.
    system_.GetMixer().TransitionTo({.effects = 1, .music = 0}, 0);
    // Twice the clip's length, so a source that had turned into a one-shot would have stopped by
    // now.
    Run(1.0);
    EXPECT_TRUE(source.IsPlaying());
    const std::vector<int> sounding = SoundingChannels();
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_GE(sounding[0], AudioSystem::MUSIC_CHANNELS);
    // A volume of -1 makes Mix_Volume report the channel's volume without changing it.
    EXPECT_EQ(Mix_Volume(sounding[0], -1), MIX_MAX_VOLUME);  // still the effects group's volume
    source.Play();                                           // now as a one-shot of the music group
    // Play halts the old effects channel before it claims a new one, so the first channel found
    // sounding is the music one.
    EXPECT_LT(SoundingChannels()[0], AudioSystem::MUSIC_CHANNELS);
    Run(0.5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSystemTest, PlayingAgainStartsOver) {
    AudioSource source(system_);
    source.SetClip(halfSecond_);
    source.Play();
    Run(0.4);
    source.Play();
    // 0.4 s and 0.4 s make 0.8 s, more than the clip's 0.5 s: the source still plays only because
    // the second Play set the played time back to zero.
    Run(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(SoundingChannels().size(), 1u);
}

TEST_F(AudioSystemTest, GroupsReachTheirOwnChannelsAndSnapshotsMoveTheirVolumes) {
    AudioSource music(system_, AudioGroup::Music);
    AudioSource effect(system_);
    for (AudioSource* source : {&music, &effect}) {
        source->SetClip(halfSecond_);
        source->SetLoop(true);
        source->Play();
    }
    music.SetVolume(0.5f);
    const std::vector<int> musicChannels = SoundingChannels(0, AudioSystem::MUSIC_CHANNELS);
    const std::vector<int> effectChannels =
        SoundingChannels(AudioSystem::MUSIC_CHANNELS, AudioSystem::CHANNELS);
    ASSERT_EQ(musicChannels.size(), 1u);
    ASSERT_EQ(effectChannels.size(), 1u);
    // SetVolume reaches the channel without an update: 0.5 for the source times 1 for the group
    // gives 64 of 128.
    EXPECT_EQ(Mix_Volume(musicChannels[0], -1), MIX_MAX_VOLUME / 2);

    system_.GetMixer().TransitionTo({.effects = 1, .music = 0}, 0.1);
    // Three frames are half of the 0.1 s transition, so the music group stands at 0.5 and the
    // channel at 0.5 × 0.5 × 128 = 32. The effects group goes from 1 to 1 and does not move.
    Run(0.05);
    EXPECT_EQ(Mix_Volume(musicChannels[0], -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(effectChannels[0], -1), MIX_MAX_VOLUME);
    Run(0.05);
    EXPECT_EQ(Mix_Volume(musicChannels[0], -1), 0);
    effect.SetVolume(0.25f);
    EXPECT_EQ(Mix_Volume(effectChannels[0], -1), MIX_MAX_VOLUME / 4);
}

TEST_F(AudioSystemTest, WhenEveryEffectsChannelIsBusyTheOldestGivesWay) {
    const int effectChannels = AudioSystem::CHANNELS - AudioSystem::MUSIC_CHANNELS;
    std::vector<std::unique_ptr<AudioSource>> sources;
    // The <= makes 29 sources for 28 channels. They loop, so none frees its channel by ending.
    for (int i = 0; i <= effectChannels; ++i) {
        sources.push_back(std::make_unique<AudioSource>(system_));
        sources.back()->SetClip(longClip_);
        sources.back()->SetLoop(true);
    }
    const LogCapture capture;
    // The 29th Play finds no free channel and takes that of the source with the lowest start
    // number, which is the first one. The numbers come from a counter, so the order does not
    // depend on the frames between the starts.
    for (auto& source : sources) {
        source->Play();
        system_.Update(FRAME);
    }
    EXPECT_FALSE(sources.front()->IsPlaying());
    EXPECT_TRUE(std::all_of(sources.begin() + 1, sources.end(),
                            [](const auto& source) { return source->IsPlaying(); }));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "All 28 effects channels are busy"));
    // Effects claim channels from MUSIC_CHANNELS upwards, even when all of those are busy.
    EXPECT_TRUE(SoundingChannels(0, AudioSystem::MUSIC_CHANNELS).empty());
}

TEST_F(AudioSystemTest, ADestroyedSourceFreesItsChannel) {
    {
        AudioSource source(system_);
        source.SetClip(longClip_);
        source.Play();
        // The source's destructor stops it, which halts the channel, and then takes it off the
        // system's list.
        EXPECT_EQ(SoundingChannels().size(), 1u);
    }
    EXPECT_TRUE(SoundingChannels().empty());
    system_.Update(FRAME);  // nothing left that points at the source
}

TEST_F(AudioSystemTest, BadClipRequestsAreReportedAndChangeNothing) {
    const LogCapture capture;
    // The refused clip has another length than the first, so the check of 0.5 s below would notice
    // if it had replaced it.
    EXPECT_EQ(system_.AddClip("HalfSecond", Tone(2.0), CLIP_SAMPLE_RATE), nullptr);
    EXPECT_EQ(system_.AddClip("Empty", std::vector<float>{}, CLIP_SAMPLE_RATE), nullptr);
    EXPECT_EQ(system_.AddClip("NoRate", Tone(0.1), 0), nullptr);
    EXPECT_FALSE(system_.FindClip("Empty") || system_.FindClip("NoRate"));
    EXPECT_DOUBLE_EQ(system_.FindClip("HalfSecond")->seconds, 0.5);
    EXPECT_EQ(system_.FindClip("Trumpet"), nullptr);
    AudioSource source(system_);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "clip named 'HalfSecond' exists already"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no clip named 'Trumpet'; nothing plays"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "without a clip"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Empty' was refused: it has 0 samples"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'NoRate' was refused"));
}

// The bank the build made loads whole, in the device's format: 16-bit at the clips' rate, every
// channel of a frame the stored value. The game asks for one channel (the clips are mono).
TEST_F(AudioSystemTest, TheGamesClipsLoadFromTheBankTheBuildMade) {
    // Capturing starts before the clips are added, because GameClips reports a bank it cannot read
    // only by a warning and then goes on with synthesised clips.
    const LogCapture capture;
    system_.AddGameClips();
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "synthesising the clips instead"));
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the device is open; 1 means that no earlier system
    // still holds it.
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    EXPECT_EQ(frequency, CLIP_SAMPLE_RATE);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 1);
    const std::vector<StoredClip> stored = ReadClipBank(ClipBankPath());
    ASSERT_FALSE(stored.empty());
    for (const StoredClip& expected : stored) {
        SCOPED_TRACE(expected.name);
        const AudioClip* clip = system_.FindClip(expected.name);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->chunk, nullptr);
        const auto frame = static_cast<size_t>(channels);
        // The chunk's length is in bytes: two for each 16-bit sample, once per channel.
        EXPECT_EQ(clip->chunk->alen, expected.samples.size() * 2 * frame);
        // A loud sample is compared because a quiet one could match a buffer of zeros.
        const auto loud = std::ranges::find_if(
            expected.samples, [](int16_t sample) { return std::abs(sample) > 3000; });
        ASSERT_NE(loud, expected.samples.end());
        const auto at = static_cast<size_t>(loud - expected.samples.begin());
        const auto* pcm = reinterpret_cast<const int16_t*>(clip->chunk->abuf);
        for (size_t channel = 0; channel < frame; ++channel)
            EXPECT_EQ(pcm[frame * at + channel], *loud);
    }
}

TEST_F(AudioSystemTest, EveryStartIsLoggedWithWhatIsHeard) {
    system_.GetMixer().TransitionTo({.effects = 0.5f, .music = 1}, 0);
    AudioSource source(system_);
    source.SetClip(halfSecond_);
    source.SetVolume(0.5f);
    const LogCapture capture;
    source.Play();
    // 0.5 for the source times 0.5 for the group. No update has run: a transition over 0 seconds
    // counts at once.
    EXPECT_FLOAT_EQ(source.HeardVolume(), 0.25f);
    // The full stop right after the volume matters: without a device the line would go on with
    // "(silent: no device)".
    EXPECT_TRUE(capture.Contains(
        LogLevel::Debug, "[Audio] Playing 'HalfSecond' on the effects group, heard at 0.25."));
}

TEST(AudioSystemWithoutDeviceTest, ASecondSystemIsSilentAndTheFirstStaysCurrent) {
    // Needs a test without the fixture, whose own system would be the current one.
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    AudioSystem first(AudioDriver::Dummy);
    const LogCapture capture;
    {
        AudioSystem second(AudioDriver::Dummy);
        EXPECT_FALSE(second.IsOpen());
        EXPECT_EQ(AudioSystem::Current(), &first);
    }
    // The second system never owned the output, so its destructor leaves Current() alone.
    EXPECT_EQ(AudioSystem::Current(), &first);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "A second audio system"));
}

// No sound card: the driver cannot open, and the game keeps its books silently.
TEST(AudioSystemWithoutDeviceTest, WithoutADeviceSourcesKeepTheirBooksSilently) {
    // SDL falls back on this variable because the Device driver resets the hint; the Dummy
    // driver's hint has override priority and would win over it.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const LogCapture capture;
    AudioSystem system(AudioDriver::Device);
    // The driver is chosen in the constructor, so the variable can go now, before it reaches a
    // later test in this process.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(system.IsOpen());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "the game runs silent"));
    const AudioClip* clip = system.AddClip("Tone", Tone(0.5), CLIP_SAMPLE_RATE);
    ASSERT_NE(clip, nullptr);
    // The clip has its length but no samples to play, and the length is all that Advance needs to
    // end the source on time.
    EXPECT_EQ(clip->chunk, nullptr);
    AudioSource source(system);
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "(silent: no device)"));
    for (int frame = 0; frame < 30; ++frame)
        system.Update(FRAME);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace platform
