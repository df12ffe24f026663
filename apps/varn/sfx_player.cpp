#include "apps/varn/sfx_player.h"

#include <algorithm>

namespace varn {

SfxPlayer::SfxPlayer(platform::AudioDriver driver) : audio_(driver) {
    audio_.AddSynthesizedClips();
    for (int i = 0; i < SOURCES; ++i)
        sources_.push_back(std::make_unique<platform::AudioSource>(audio_));
}

// A free source, or the first one when all are busy (its sound gives way).
float SfxPlayer::Play(std::string_view name, float volume, float delay) {
    const platform::AudioClip* clip = audio_.FindClip(name);
    if (!clip)
        return 0;
    const auto free = std::find_if(sources_.begin(), sources_.end(),
                                   [](const auto& source) { return !source->IsPlaying(); });
    platform::AudioSource& source = free != sources_.end() ? **free : *sources_.front();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.PlayDelayed(delay);
    return static_cast<float>(clip->seconds);
}

}  // namespace varn
