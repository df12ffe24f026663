// The click every button mediator plays (framework/button_sounds.h): the configured button-click
// clip, played at once through the audio player.
#pragma once

#include "framework/button_sounds.h"
#include "screens/audio_clips_config.h"
#include "screens/audio_player_model.h"

namespace VarnFramework::Audio {

class ButtonClickSounds final : public IButtonSounds {
  public:
    void PlayClick() override { audioPlayerModel->PlaySfx(audioClipsConfig->buttonClick, 0); }

  private:
    Context::Inject<AudioPlayerModel> audioPlayerModel{this};
    Context::Inject<AudioClipsConfig> audioClipsConfig{this};
};

}  // namespace VarnFramework::Audio
