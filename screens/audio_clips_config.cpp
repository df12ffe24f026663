/*
 * Looks up a result star's clip by index and points into the configuration's own list rather than
 * copying the record.
 */
#include "screens/audio_clips_config.h"

namespace VarnFramework::Audio {

const AudioClipData* AudioClipsConfig::GetResultStarClip(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= resultStars.size())
        return nullptr;
    return &resultStars[static_cast<size_t>(index)];
}

}  // namespace VarnFramework::Audio
