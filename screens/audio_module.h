// The audio feature's module. Binds the engine's audio system and its AudioManager, the scene's
// audio source factory (making the kept audio object when the scene has none), AudioSettingsModel
// and AudioPlayerModel as single instances, the configured click as every button's sound, the
// window and tab sounds to the signals of windows shown and hidden and of tabs changing, and
// registers the AudioClipsConfig asset. Initializing brings the mixer to the stored switches at
// once (a start is no change to fade) and hands the effects to the board's bridge, which the
// module takes back when it goes.
//
// The engine's audio system (platform::AudioSystem) must exist before the context starts and
// outlive the context; without one the start throws std::logic_error saying so.
#pragma once

#include <memory>

#include "framework/context_module.h"
#include "screens/audio_clips_config.h"
#include "screens/audio_manager.h"

namespace VarnFramework::Audio {

class AudioModule final : public Context::ContextModule {
  public:
    ~AudioModule() override;

    void MapBindings() override;
    void Initialize() override;

  private:
    std::unique_ptr<AudioManager> audioManager;
    // Stands in, silent, when the content has no AudioClipsConfig asset.
    std::unique_ptr<AudioClipsConfig> missingClipsConfig;
};

}  // namespace VarnFramework::Audio
