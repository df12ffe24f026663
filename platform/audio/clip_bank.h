// The clip bank: the game's synthesised clips (clip_synth.h) made once, at build time, by
// varn-make-clips into one file beside the game, and read back at start-up in a few milliseconds
// instead of the seconds the synthesis takes. The build remakes the file whenever the synthesiser
// changes.
//
// File layout, little-endian: the 8 bytes "VARNCLP1", the clip count (u32), then per clip its
// name length (u32) and name, its loop flag (u8), its sample rate (u32), its sample count (u32)
// and its samples as signed 16-bit mono.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/clip_synth.h"

namespace platform {

struct StoredClip {
    std::string name;
    bool loops = false;
    int sampleRate = CLIP_SAMPLE_RATE;
    std::vector<int16_t> samples;
};

// Rounds samples in [-1, 1] to 16 bits; anything outside is clamped, and NaN becomes silence.
std::vector<int16_t> ToPcm16(std::span<const float> samples);
StoredClip ToStoredClip(const SynthesizedClip& clip);

// Both throw std::runtime_error naming the file and what is wrong with it.
void WriteClipBank(const std::filesystem::path& file, std::span<const StoredClip> clips);
std::vector<StoredClip> ReadClipBank(const std::filesystem::path& file);

// The bank beside the running executable, else the one in the content folder (where an installed
// game keeps it), else the one the build made.
std::filesystem::path ClipBankPath();

// The game's clips from the bank; when the bank cannot be read, a warning says why and the clips
// are synthesised here instead (slower, same sound).
std::vector<StoredClip> GameClips();

}  // namespace platform
