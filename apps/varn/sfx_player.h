// The sound effects of a run until the framework's audio player exists: the synthesised clips on
// the effects group, each effect on a free source of a small pool, handed to the board through the
// bridge's PlaySfx hook.
//
// Lives as long as the run; advanced once a frame by its owner with the frame's game time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_system.h"

namespace varn {

class SfxPlayer {
  public:
    static constexpr int SOURCES = 12;

    explicit SfxPlayer(platform::AudioDriver driver);

    // The clip's length in seconds; 0 when there is no such clip.
    float Play(std::string_view clip, float volume, float delay);
    void Update(double seconds) { audio_.Update(seconds); }

  private:
    platform::AudioSystem audio_;
    std::vector<std::unique_ptr<platform::AudioSource>> sources_;
};

}  // namespace varn
