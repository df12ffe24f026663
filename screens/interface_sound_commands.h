// The sounds of the interface changing: the window sound on every window shown and every window
// hidden (never for the loading overlay, which comes and goes with every level), and the tab sound
// on every change of the main screen but the first, which is the start-up showing its screen.
// Bound by the audio module; each command lives for one dispatch.
#pragma once

#include "framework/tab_signals.h"
#include "framework/varn_command.h"
#include "framework/window.h"
#include "framework/window_signals.h"
#include "screens/audio_clips_config.h"
#include "screens/audio_player_model.h"

namespace VarnFramework::Audio {

// Whether a tab has been shown in this run: a single instance of the context.
struct TabSoundState {
    bool firstTabShown = false;
};

class PlayWindowSfxCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<Windows::Window*> window{this};
    Context::Inject<AudioPlayerModel> audioPlayerModel{this};
    Context::Inject<AudioClipsConfig> audioClipsConfig{this};
};

class PlayTabChangeSfxCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<TabSoundState> state{this};
    Context::Inject<AudioPlayerModel> audioPlayerModel{this};
    Context::Inject<AudioClipsConfig> audioClipsConfig{this};
};

}  // namespace VarnFramework::Audio
