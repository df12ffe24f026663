// Turns synthesised samples into an in-memory RIFF WAV file, the form the mixer loads clips from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// 16-bit PCM, one channel. Samples are in [-1, 1]; anything outside is clamped, and NaN
// becomes silence.
std::vector<uint8_t> EncodeWav(std::span<const float> samples, int sampleRate);

}  // namespace platform
