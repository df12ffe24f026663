// The interface sounds, a configuration asset (content/config/audio_clips.json): the button
// click, the tab change, the window shown or hidden, and one clip per result star.
#pragma once

#include <vector>

#include "framework/abstract_config.h"
#include "screens/audio_clip_data.h"

namespace VarnFramework::Audio {

class AudioClipsConfig : public Config::Config<AudioClipsConfig> {
  public:
    AudioClipData buttonClick;
    AudioClipData tabChange;
    AudioClipData window;
    std::vector<AudioClipData> resultStars;

    // The clip of result star `index`; null when the index is outside the list.
    const AudioClipData* GetResultStarClip(int index) const;

    template <class V>
    void Fields(V& v) {
        v("buttonClick", buttonClick);
        v("tabChange", tabChange);
        v("window", window);
        v("resultStars", resultStars);
    }
};

}  // namespace VarnFramework::Audio
