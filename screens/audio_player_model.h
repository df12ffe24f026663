// Plays the game's sounds: effects on pooled sources of the effects group, each source going
// back to the pool once its delay and clip have run (a routine on the shared routine runner), and
// one looping music track on the music group, which the next track replaces.
//
// A single instance of the context. Clips are named (platform/audio/clip_synth.h): an unknown
// name is an error line and plays nothing; an empty one plays nothing. Main thread only.
#pragma once

#include <string_view>

#include "framework/injection_container.h"
#include "platform/audio/audio_source_component.h"
#include "platform/scene/ref.h"
#include "screens/audio_clip_data.h"
#include "screens/audio_source_factory.h"

namespace VarnFramework::Audio {

class AudioPlayerModel : public Context::Injectable {
  public:
    // The source playing (or waiting to play) the effect; null when nothing plays.
    platform::AudioSourceComponent* PlaySfx(std::string_view clip, float volume, float delay);
    platform::AudioSourceComponent* PlaySfx(const AudioClipData& clipData, float delay);
    // Returns the source that played music until now to the pool and plays `clip` in a loop.
    platform::AudioSourceComponent* PlayMusic(std::string_view clip, float volume);

    // The source playing music; null when none does.
    platform::AudioSourceComponent* MusicSource() const { return musicSource.Get(); }

  private:
    const platform::AudioClip* Find(std::string_view clip) const;

    Context::Inject<AudioSourceFactory> audioSourceFactory{this};
    Context::Inject<platform::AudioSystem> audioSystem{this};
    platform::Ref<platform::AudioSourceComponent> musicSource;
};

}  // namespace VarnFramework::Audio
