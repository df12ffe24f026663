// The game's sounds, synthesised once at build time into the clip bank (clip_bank.h), so that the
// game ships no audio files and its start-up does not pay for the synthesis.
//
// Every effect is a few soft tones or a breath of filtered noise with a gentle envelope: it
// starts and ends in silence (no click at either end) and stays well below full scale. "Music"
// is a calm 32-second loop of eight chords whose every note is written around the loop's end, so
// the last sample leads into the first as smoothly as any two samples inside it.
//
// Clips, by name: "Click", "TabChange", "Window" (a whoosh), "Move0".."Move4" (fill blips rising
// through a pentatonic scale), "Undo0".."Undo2", "ChainUndo", "Destination", "Star", "Teleport",
// "Win", "ResultStar0".."ResultStar2" (rising, one per result star) and "Music".
// No audio library is involved: the samples are plain numbers for the mixer to load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int CLIP_SAMPLE_RATE = 44100;
inline constexpr std::string_view MUSIC_CLIP = "Music";

struct SynthesizedClip {
    std::string name;
    std::vector<float> samples;  // mono, CLIP_SAMPLE_RATE per second, within [-1, 1]
    bool loops = false;          // true for music: its end joins its start

    float Seconds() const { return static_cast<float>(samples.size()) / CLIP_SAMPLE_RATE; }
};

// Every clip listed above, in that order. Deterministic; draws nothing from the game's random
// source.
std::vector<SynthesizedClip> SynthesizeClips();

}  // namespace platform
