/*
 * Turns the two switches into one of the four mixer snapshots and starts the move towards it.
 */
#include "screens/audio_manager.h"

namespace VarnFramework::Audio {

void AudioManager::Refresh(bool sfxEnabled, bool musicEnabled) {
    const platform::MixerSnapshot& target =
        sfxEnabled ? (musicEnabled ? both : sfx) : (musicEnabled ? music : none);
    mixer.TransitionTo(target, transitionDuration);
}

}  // namespace VarnFramework::Audio
