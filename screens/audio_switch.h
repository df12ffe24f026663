// The player's two sound switches, kept in stored preferences across runs: effects on or off,
// music on or off; both on for a new player.
#pragma once

#include "framework/custom_pp.h"

namespace VarnFramework::Audio {

struct AudioSwitch {
    Storage::BoolPP sfxEnabled{"VarnFramework.Audio.SfxEnabled", true};
    Storage::BoolPP musicEnabled{"VarnFramework.Audio.MusicEnabled", true};
};

}  // namespace VarnFramework::Audio
