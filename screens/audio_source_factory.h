// The pool of sound sources: copies of one object with an AudioSourceComponent, handed out set up
// for an effect (one-shot, on the effects group) or for music (looping, on the music group) and
// taken back stopped and emptied. Released copies wait, inactive, for the next sound.
//
// Lives on the kept audio object of the main scene (see MakeAudioObject), injected with the
// AudioManager when the context registers it; the audio system must outlive it.
#pragma once

#include "framework/varn_factory.h"
#include "platform/audio/audio_source_component.h"
#include "screens/audio_manager.h"

namespace platform {
class SceneManager;
}

namespace VarnFramework::Audio {

class AudioSourceFactory : public VarnFactory<platform::AudioSourceComponent> {
  public:
    // Sources made before the first sound, so that a run's first effects make no new objects.
    static constexpr int PREWARM_COUNT = 8;

    // Pooled copies of a source of `system`.
    explicit AudioSourceFactory(platform::AudioSystem& system);

    platform::AudioSourceComponent* GetSfxSource(float volume);
    platform::AudioSourceComponent* GetMusicSource(float volume);
    // Stops the source and clears its clip before it goes back to the pool.
    void ReleaseInstance(platform::AudioSourceComponent* source) override;

  private:
    platform::AudioSourceComponent* GetSource(float volume, bool loop, platform::AudioGroup group);

    Context::Inject<AudioManager> audioManager{this};
};

// The object the game's sound lives on, kept across scene loads: it advances `system` every
// frame and holds the pooled source factory. Made by the main scene.
platform::GameObject& MakeAudioObject(platform::SceneManager& scenes,
                                      platform::AudioSystem& system);

}  // namespace VarnFramework::Audio
