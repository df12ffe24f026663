/*
 * Runs a component in a real engine with the time scale at 0 and checks that a half-second sound
 * and a mixer transition still end on time.
 */
#include "platform/audio/audio_update_component.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/clip_synth.h"
#include "platform/engine/engine.h"

namespace platform {
namespace {

TEST(AudioUpdateComponentTest, SoundsRunOnUnscaledTimeFrameByFrame) {
    Engine engine;
    AudioSystem audio(AudioDriver::Dummy);
    GameObject& services = engine.scenes().CreateGameObject("Services");
    engine.scenes().DontDestroyOnLoad(services);
    services.AddComponent<AudioUpdateComponent>(audio);

    const std::vector<float> halfSecond(CLIP_SAMPLE_RATE / 2, 0.0f);
    AudioSource source(audio);
    source.SetClip(audio.AddClip("HalfSecond", halfSecond, CLIP_SAMPLE_RATE));
    engine.time().SetTimeScale(0);  // paused: game time stands still, sound does not
    source.Play();
    audio.GetMixer().TransitionTo({.effects = 0, .music = 1}, 0.25);

    // Steps 1 to 29 bring the sound to 29/60 = 0.483 s, just short of its end. The transition
    // needs only 15 frames, so it is over by then.
    for (int frame = 1; frame < 30; ++frame)
        engine.Step(1.0 / 60);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(audio.GetMixer().Volume(AudioGroup::Effects), 0.0f);
    engine.Step(1.0 / 60);  // the 30th frame: half a second
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace platform
