/*
 * Builds the whole file in one byte vector: a 44-byte header of tags and little-endian numbers,
 * then the samples as 16-bit integers.
 */
#include "platform/audio/wav_encoder.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Appends the lowest `bytes` bytes, least significant first: 22050 (0x5622) in two bytes becomes
// 0x22, 0x56.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The array type admits four characters plus the terminator, which is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(std::span<const float> samples, int sampleRate) {
    constexpr uint32_t BYTES_PER_SAMPLE = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * BYTES_PER_SAMPLE);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The size counts what follows this field: the 44 header bytes less the first 8, plus the
    // data.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);  // size of the format block
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // one channel
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate) * BYTES_PER_SAMPLE, 4);  // bytes per second
    Put(out, BYTES_PER_SAMPLE, 2);                                      // bytes per frame
    Put(out, 16, 2);                                                    // bits per sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (float sample : samples) {
        // Replaced first, because clamp lets NaN through and lround has no defined result for it.
        if (std::isnan(sample))
            sample = 0;
        const auto value =
            static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        Put(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

}  // namespace platform
