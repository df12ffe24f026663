// The audio feature in a running context on the dummy driver: what the engine's mixer and sound
// sources do, read from the engine itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/varn_api.h"
#include "core/log_capture.h"
#include "framework/config_module.h"
#include "framework/preferences.h"
#include "framework/test_world.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_context.h"
#include "framework/varn_context_view.h"
#include "platform/audio/audio_system.h"
#include "screens/audio_module.h"
#include "screens/audio_player_model.h"
#include "screens/audio_settings_model.h"
#include "screens/audio_source_factory.h"
#include "screens/audio_test_content.h"

namespace VarnFramework::Audio {
namespace {

using platform::AudioGroup;
using platform::MixerSnapshot;

// The names AudioSwitch stores its switches under, so that the tests can write and read the store
// without going through the model.
constexpr const char* SFX_KEY = "VarnFramework.Audio.SfxEnabled";
constexpr const char* MUSIC_KEY = "VarnFramework.Audio.MusicEnabled";

// Buttons of the test: one that clicks aloud, one whose mediator keeps it silent.
struct LoudButton : VarnButton {};
struct QuietButton : VarnButton {};
struct LoudButtonMediator : VarnButtonMediator<LoudButton> {
    void OnClick() override {}
};
struct QuietButtonMediator : VarnButtonMediator<QuietButton> {
    void OnClick() override {}
    // The empty override replaces the click sound that LoudButtonMediator inherits.
    void PlayClickSFX() override {}
};
struct ButtonsModule : Context::ContextModule {
    void MapBindings() override {
        mediationBinder->Bind<LoudButton>().To<LoudButtonMediator>();
        mediationBinder->Bind<QuietButton>().To<QuietButtonMediator>();
    }
};

// The context template needs an initializer; this one adds no steps of its own.
struct NoSteps : Context::IContextInitializer {
    void InitializeContext() override {}
};
struct AudioContext : Context::VarnContext<NoSteps> {
    // AudioModule fetches the ConfigLoader while it maps its bindings, so the configuration module
    // is added ahead of it.
    void AddModules() override {
        Add<Config::ConfigModule>();
        Add<AudioModule>();
        Add<ButtonsModule>();
    }
};

// Test tones of known lengths under the interface sounds' names, an audio system on the dummy
// driver and a fresh store; the context starts when the test says so, so that a test can store
// switches first, as an earlier run would have.
class AudioTest : public ::testing::Test {
  protected:
    // The lengths are round so that the tests can count the frames to a clip's end.
    AudioTest() {
        audio.AddClip("OneAndAHalf", TestTone(1.5), platform::CLIP_SAMPLE_RATE);
        audio.AddClip("Loop", TestTone(2), platform::CLIP_SAMPLE_RATE);
    }
    // The board's bridge is reached through static calls and would outlast the fixture, so it is
    // emptied before the members go.
    ~AudioTest() override { VarnApi::InitAudio({}); }

    // Has to run before Get or Pooled, because container is null until the step after the view's
    // creation has started the context.
    void StartContext() {
        auto& view =
            world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<AudioContext>>();
        world.Step();
        container = &view.GetContext()->Container();
    }
    template <class T>
    T& Get() {
        return container->GetInstance<T>();
    }
    // The levels as they are at this moment, so a running fade shows its values on the way.
    MixerSnapshot Mixer() { return audio.GetMixer().Current(); }
    // The stored switch as the store holds it: absent, 0 or 1.
    std::string Stored(const char* key) const {
        // The switches are stored as integers; std::get would throw if the store held another type
        // under the key.
        const auto value = preferences.store.Get(key);
        if (!value)
            return "absent";
        return std::to_string(std::get<int32_t>(*value));
    }
    // Counts the sources waiting in the pool, not those in use.
    size_t Pooled() { return Get<AudioSourceFactory>().QueuedCount(); }

    // The order matters: members are destroyed in reverse, so the world with its context goes
    // before the audio system and the preferences it uses.
    Storage::ScopedPreferences preferences;
    platform::AudioSystem audio{platform::AudioDriver::Dummy};
    TestAudioContent content{audio};
    TestWorld world;
    LogCapture log;
    Context::InjectionContainer* container = nullptr;
};

// What an earlier run left behind, and the mixer levels the next start must show.
struct StoredSwitches {
    const char* name;
    bool sfxOff, musicOff;
    MixerSnapshot mixer;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's bytes.
void PrintTo(const StoredSwitches& stored, std::ostream* out) {
    *out << stored.name;
}
class AudioStartTest : public AudioTest, public ::testing::WithParamInterface<StoredSwitches> {};

TEST_P(AudioStartTest, TheMixerStartsAtTheStoredSwitchesWithoutAFade) {
    const StoredSwitches& stored = GetParam();
    // Only a switch that is off is written, so FirstLaunch starts from an empty store and checks
    // that both default to on.
    if (stored.sfxOff)
        preferences.store.SetInt(SFX_KEY, 0);
    if (stored.musicOff)
        preferences.store.SetInt(MUSIC_KEY, 0);
    StartContext();
    // StartContext runs a single frame, far less than the 0.1 s fade, so exact levels here mean
    // that the transition was ended at once.
    EXPECT_EQ(Mixer(), stored.mixer);
    EXPECT_EQ(Get<AudioSettingsModel>().SfxEnabled(), !stored.sfxOff);
    EXPECT_EQ(Get<AudioSettingsModel>().MusicEnabled(), !stored.musicOff);
}

// The last argument names each case after its struct. GoogleTest wants these names distinct and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EarlierRuns, AudioStartTest,
    ::testing::Values(StoredSwitches{"FirstLaunch", false, false, {.effects = 1, .music = 1}},
                      StoredSwitches{"EffectsOff", true, false, {.effects = 0, .music = 1}},
                      StoredSwitches{"MusicOff", false, true, {.effects = 1, .music = 0}},
                      StoredSwitches{"BothOff", true, true, {.effects = 0, .music = 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, SwitchingOffFadesTheGroupOutAndStoresTheSwitchAtOnce) {
    StartContext();
    auto& settings = Get<AudioSettingsModel>();
    int refreshes = 0;
    // Added after the start, so the refresh made by Init is not counted.
    settings.OnRefresh.Add([&] { ++refreshes; });

    settings.ToggleSfx();
    // Read before any frame has run: the switch is stored at once, while the mixer still has its
    // whole fade ahead.
    EXPECT_EQ(Stored(SFX_KEY), "0");
    EXPECT_EQ(Stored(MUSIC_KEY), "absent");
    world.Step(3);  // half of the 0.1 s transition
    // A frame is 1/60 s, so three make 0.05 s. The tolerance covers rounding in the summed frame
    // times.
    EXPECT_NEAR(Mixer().effects, 0.5f, 0.02f);
    world.Step(3);
    EXPECT_EQ(Mixer(), (MixerSnapshot{.effects = 0, .music = 1}));

    settings.ToggleMusic();
    world.Step(6);
    EXPECT_EQ(Mixer(), (MixerSnapshot{.effects = 0, .music = 0}));
    EXPECT_EQ(Stored(SFX_KEY), "0");
    EXPECT_EQ(Stored(MUSIC_KEY), "0");
    // One dispatch for each of the two toggles; the frames of the fades add none.
    EXPECT_EQ(refreshes, 2);

    // Music was stored as off, so bringing the effects back must leave it at 0.
    settings.SetSfx(true);
    world.Step(6);
    EXPECT_EQ(Mixer(), (MixerSnapshot{.effects = 1, .music = 0}));
    EXPECT_EQ(Stored(SFX_KEY), "1");
}

// An advert silences the music for its length without touching what the player chose.
TEST_F(AudioTest, AnUnsavedMusicChangeMovesTheMixerButNotTheStoredSwitch) {
    StartContext();
    auto& settings = Get<AudioSettingsModel>();
    // The second argument is `save`: the music goes off for the mixer only.
    settings.SetMusic(false, false);
    world.Step(6);
    EXPECT_EQ(Mixer(), (MixerSnapshot{.effects = 1, .music = 0}));
    EXPECT_TRUE(settings.MusicEnabled());
    // MusicEnabled is true through its default here, so a stored 1 would be as wrong as a stored
    // 0.
    EXPECT_EQ(Stored(MUSIC_KEY), "absent");
    settings.SetMusic(true, false);
    world.Step(6);
    EXPECT_EQ(Mixer(), (MixerSnapshot{.effects = 1, .music = 1}));
}

TEST_F(AudioTest, ADelayedEffectPlaysOnAPooledSourceAndGoesBackWhenItHasEnded) {
    StartContext();
    const size_t pooled = Pooled();
    // The pool is filled at the start, and playing one effect then takes exactly one source from
    // it.
    ASSERT_EQ(pooled, AudioSourceFactory::PREWARM_COUNT);
    // Volume 0.5 and delay 0.5 s: with the 1.5 s clip the source is due back after 2 s, or 120
    // frames. The checks fall at frames 29, 31, 119 and 121, on either side of the delay's end and
    // of the release.
    platform::AudioSourceComponent* source =
        Get<AudioPlayerModel>().PlaySfx("OneAndAHalf", 0.5f, 0.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Pooled(), pooled - 1);
    EXPECT_FALSE(source->source().Loops());
    EXPECT_EQ(source->source().Group(), AudioGroup::Effects);

    world.Step(29);  // 0.48 s: still waiting out its delay
    EXPECT_EQ(source->source().GetState(), platform::AudioSource::State::Waiting);
    world.Step(2);
    // Frame 31 is at 0.52 s, just past the delay. The effects group is at 1, so the source's own
    // 0.5 is what is heard.
    EXPECT_FLOAT_EQ(source->source().HeardVolume(), 0.5f);
    // Brings the total to 119 frames, one short of the release.
    world.Step(119 - 31);  // 1.98 s after the call
    EXPECT_EQ(Pooled(), pooled - 1);
    world.Step(2);  // 2 s have passed
    EXPECT_EQ(Pooled(), pooled);
    // The pointer can still be used after the release, because the pool deactivates the copy and
    // does not destroy it.
    EXPECT_FALSE(source->source().IsPlaying());
    EXPECT_EQ(source->source().Clip(), nullptr);
    EXPECT_FALSE(source->gameObject().activeSelf());
}

TEST_F(AudioTest, EffectsOverlapEachOnItsOwnSourceAndTheMusicReplacesItsTrack) {
    StartContext();
    auto& player = Get<AudioPlayerModel>();
    platform::AudioSourceComponent* first = player.PlaySfx("Tick", 1, 0);
    platform::AudioSourceComponent* second = player.PlaySfx("Tick", 1, 0);
    // The first source is still in use, so the pool must give out another one.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->source().IsPlaying() && second->source().IsPlaying());

    platform::AudioSourceComponent* music = player.PlayMusic("Loop", 1);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->source().Loops());
    EXPECT_EQ(music->source().Group(), AudioGroup::Music);
    // 150 frames are 2.5 s, half a second into the second round.
    world.Step(150);  // past the 2 s clip's end: a loop goes on
    EXPECT_TRUE(music->source().IsPlaying());
    EXPECT_EQ(player.MusicSource(), music);

    const size_t pooled = Pooled();
    platform::AudioSourceComponent* next = player.PlayMusic("Loop", 0.5f);
    // The pool may hand the released source straight out again, and then it is rightly playing; it
    // must have stopped only if the two pointers differ.
    EXPECT_FALSE(music->source().IsPlaying() && music != next);
    EXPECT_EQ(Pooled(), pooled);  // one went back, one came out
    EXPECT_EQ(player.MusicSource(), next);
    EXPECT_FLOAT_EQ(next->source().HeardVolume(), 0.5f);
}

TEST_F(AudioTest, AnUnknownClipIsAnErrorAndPlaysNothing) {
    StartContext();
    const size_t pooled = Pooled();
    EXPECT_EQ(Get<AudioPlayerModel>().PlaySfx("Trumpet", 1, 0), nullptr);
    EXPECT_EQ(Get<AudioPlayerModel>().PlayMusic("Trumpet", 1), nullptr);
    // Through the bridge a sound that does not play reports a length of 0 seconds.
    EXPECT_EQ(VarnApi::PlaySfx("Trumpet"), 0);
    // The clip is looked up before a source is requested, so three failed calls leave the count
    // unchanged.
    EXPECT_EQ(Pooled(), pooled);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Audio] There is no clip named 'Trumpet'"));
    EXPECT_FALSE(log.Contains(LogLevel::Debug, "Playing 'Trumpet'"));
}

// The board plays through the bridge, so the effects switch silences it too.
TEST_F(AudioTest, TheBoardsEffectsPlayThroughTheEffectsGroup) {
    StartContext();
    EXPECT_EQ(VarnApi::SFXGroup(), AudioGroup::Effects);
    // The 0.5 is the volume; the result is the clip's length in seconds.
    EXPECT_FLOAT_EQ(VarnApi::PlaySfx("OneAndAHalf", 0.5f), 1.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Debug,
                             "[Audio] Playing 'OneAndAHalf' on the effects group, heard at 0.50."));
    Get<AudioSettingsModel>().SetSfx(false);
    world.Step(6);
    // With the effects off a sound still takes a source and plays; only the group's level of 0
    // silences it, hence a log line that says 0.00.
    VarnApi::PlaySfx("Tick");
    EXPECT_TRUE(log.Contains(LogLevel::Debug,
                             "[Audio] Playing 'Tick' on the effects group, heard at 0.00."));
}

TEST_F(AudioTest, ButtonsClickWithTheConfiguredSoundUnlessTheirMediatorSilencesThem) {
    StartContext();
    const platform::PointerEventData tap;
    auto& loud = world.scenes.CreateGameObject("Loud").AddComponent<LoudButton>();
    auto& quiet = world.scenes.CreateGameObject("Quiet").AddComponent<QuietButton>();
    world.Step();
    // The quiet button goes first because the log accumulates: after the loud click the line would
    // be there whatever this one did.
    quiet.OnPointerClick(tap);
    EXPECT_FALSE(log.Contains(LogLevel::Debug, "Playing 'Tick'"));
    loud.OnPointerClick(tap);
    // The effects group is at 1, so the heard 0.80 is the volume given for the click.
    EXPECT_TRUE(log.Contains(LogLevel::Debug,
                             "[Audio] Playing 'Tick' on the effects group, heard at 0.80."));
}

TEST_F(AudioTest, AResultStarOutsideTheTableHasNoClip) {
    StartContext();
    const auto& clips = Get<AudioClipsConfig>();
    // The test table holds two stars, so 0 and 1 are valid, 2 is the first index past the end and
    // -1 lies below the start. The assertion stops the test before a null pointer is read.
    ASSERT_NE(clips.GetResultStarClip(1), nullptr);
    EXPECT_EQ(clips.GetResultStarClip(1)->clip, "Star1");
    EXPECT_FLOAT_EQ(clips.GetResultStarClip(1)->volume, 0.5f);
    EXPECT_FLOAT_EQ(clips.GetResultStarClip(0)->volume, 1);
    EXPECT_EQ(clips.GetResultStarClip(2), nullptr);
    EXPECT_EQ(clips.GetResultStarClip(-1), nullptr);
}

// No sound card: the driver does not open, and the feature keeps its books silently.
TEST(AudioWithoutDeviceTest, TheFeatureRunsSilentWithoutASoundDevice) {
    // SDL takes its audio driver's name from this variable, and a name that matches none makes
    // opening the device fail. It is unset right after the system is made, so later tests in the
    // process do not inherit it.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Storage::ScopedPreferences preferences;
    platform::AudioSystem audio(platform::AudioDriver::Device);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_FALSE(audio.IsOpen());
    TestAudioContent content{audio};
    TestWorld world;
    const LogCapture log;
    auto& view =
        world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<AudioContext>>();
    world.Step();
    auto& container = view.GetContext()->Container();
    platform::AudioSourceComponent* source =
        container.GetInstance<AudioPlayerModel>().PlaySfx("Tick", 1, 0);
    ASSERT_NE(source, nullptr);
    // A source counts as playing by its own state, so a missing device does not change what the
    // player returns.
    EXPECT_TRUE(source->source().IsPlaying());
    container.GetInstance<AudioSettingsModel>().ToggleMusic();
    // Twenty frames are a third of a second. The short clip has to end within them, which shows
    // that the sources' time runs on without a device.
    world.Step(20);
    EXPECT_FALSE(source->source().IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "(silent: no device)"));
    // Only the sound's own lines: the shipped configuration names classes this test's context
    // leaves out.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[Audio]"));
    // This test has no fixture to empty the bridge, so it does so itself while the context still
    // exists.
    VarnApi::InitAudio({});
}

}  // namespace
}  // namespace VarnFramework::Audio
