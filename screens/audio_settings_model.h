// The player's sound settings: the two stored switches and the mixer that follows them. Every
// change is stored at once and moves the mixer (AudioManager::Refresh), then OnRefresh tells the
// settings window's switches to show the stored states.
//
// A single instance of the context. Main thread only.
#pragma once

#include "framework/callback_list.h"
#include "framework/injection_container.h"
#include "screens/audio_manager.h"
#include "screens/audio_switch.h"

namespace VarnFramework::Audio {

class AudioSettingsModel : public Context::Injectable {
  public:
    // Brings the mixer to the stored switches.
    void Init() { Refresh(); }

    bool SfxEnabled() const { return audioSwitch.sfxEnabled; }
    bool MusicEnabled() const { return audioSwitch.musicEnabled; }

    void ToggleSfx() { SetSfx(!SfxEnabled()); }
    void ToggleMusic() { SetMusic(!MusicEnabled(), true); }
    void SetSfx(bool enabled);
    // With `save`, stores the music switch; without, the mixer follows `enabled` for a while
    // (an advert playing) and the stored switch stays as it was.
    void SetMusic(bool enabled, bool save);

    CallbackList<> OnRefresh;

  private:
    void Refresh() { Refresh(MusicEnabled()); }
    void Refresh(bool music);

    Context::Inject<AudioManager> audioManager{this};
    AudioSwitch audioSwitch;
};

}  // namespace VarnFramework::Audio
