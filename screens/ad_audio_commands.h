// The music while an advert plays: MuteMusicCommand (on AdShownSignal) remembers the stored music
// switch and silences the music for the advert without storing anything; RestoreMusicCommand (on
// AdCompleteSignal) brings back the music as it was remembered. Effects stay as stored. Bound by
// the audio module.
#pragma once

#include "framework/varn_command.h"
#include "screens/audio_settings_model.h"

namespace VarnFramework::Audio {

class OnAdAudioCommand : public Context::VarnCommand {
  protected:
    Context::Inject<AudioSettingsModel> audioSettingsModel{this};
    // Shared by every command of both kinds: the switch before the advert.
    static inline bool lastMusicSetting = true;
};

class MuteMusicCommand final : public OnAdAudioCommand {
  public:
    void Execute() override {
        lastMusicSetting = audioSettingsModel->MusicEnabled();
        audioSettingsModel->SetMusic(false, false);
    }
};

class RestoreMusicCommand final : public OnAdAudioCommand {
  public:
    void Execute() override { audioSettingsModel->SetMusic(lastMusicSetting, false); }
};

}  // namespace VarnFramework::Audio
