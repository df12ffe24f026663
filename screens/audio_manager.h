// The mixer side of the game's sound: the engine mixer's four snapshots (both groups heard,
// effects only, music only, none), how long a change of snapshot takes, and the two output
// groups that effects and music play through.
//
// Owned by the audio module for the life of the context; the mixer (the engine's audio system's)
// must outlive it. Main thread only.
#pragma once

#include "platform/audio/mixer.h"

namespace VarnFramework::Audio {

class AudioManager {
  public:
    explicit AudioManager(platform::Mixer& mixer) : mixer(mixer) {}
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    float transitionDuration = 0.1f;
    platform::MixerSnapshot both{.effects = 1, .music = 1};
    platform::MixerSnapshot sfx{.effects = 1, .music = 0};
    platform::MixerSnapshot music{.effects = 0, .music = 1};
    platform::MixerSnapshot none{.effects = 0, .music = 0};
    platform::AudioGroup sfxGroup = platform::AudioGroup::Effects;
    platform::AudioGroup musicGroup = platform::AudioGroup::Music;

    // Moves the mixer to the snapshot of the two switches over `transitionDuration`.
    void Refresh(bool sfxEnabled, bool musicEnabled);
    // Ends a running transition at its target: what the mixer starts a run at is no change.
    void FinishTransition() { mixer.TransitionTo(mixer.Target(), 0); }

    platform::AudioGroup SfxGroup() const { return sfxGroup; }
    platform::AudioGroup MusicGroup() const { return musicGroup; }

  private:
    platform::Mixer& mixer;
};

}  // namespace VarnFramework::Audio
