// One configured sound: the name of one of the game's clips (platform/audio/clip_synth.h) and
// the volume it plays at. A plain record of the audio clips asset.
#pragma once

#include <string>

namespace VarnFramework::Audio {

struct AudioClipData {
    std::string clip;  // empty: nothing plays
    float volume = 1;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
    }
};

}  // namespace VarnFramework::Audio
