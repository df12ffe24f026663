/*
 * Stores a switch before refreshing, because Refresh reads the stored values back. An unsaved
 * music change skips the store and passes its value straight to the mixer, beside the stored
 * effects switch.
 */
#include "screens/audio_settings_model.h"

namespace VarnFramework::Audio {

void AudioSettingsModel::SetSfx(bool enabled) {
    audioSwitch.sfxEnabled.SetValue(enabled);
    Refresh();
}

void AudioSettingsModel::SetMusic(bool enabled, bool save) {
    if (!save) {
        Refresh(enabled);
        return;
    }
    audioSwitch.musicEnabled.SetValue(enabled);
    Refresh();
}

void AudioSettingsModel::Refresh(bool music) {
    audioManager->Refresh(SfxEnabled(), music);
    CallbackExtensions::Dispatch(OnRefresh);
}

}  // namespace VarnFramework::Audio
