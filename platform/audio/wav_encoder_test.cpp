/*
 * Decodes the encoder's output byte by byte and checks it against the header layout and
 * hand-computed sample values. The two helpers read at absolute offsets, so the tests also pin
 * where each field lies.
 */
#include "platform/audio/wav_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace platform {
namespace {

// Starts at the highest byte and shifts down to the lowest, undoing the little-endian order on a
// machine of either endianness.
uint32_t Read(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<size_t>(i)];
    return value;
}

std::string Tag(const std::vector<uint8_t>& bytes, size_t at) {
    return std::string(bytes.begin() + static_cast<long>(at),
                       bytes.begin() + static_cast<long>(at) + 4);
}

TEST(EncodeWavTest, WritesAMono16BitPcmHeader) {
    const std::vector<float> samples(1000, 0.0f);
    const std::vector<uint8_t> wav = EncodeWav(samples, 22050);
    ASSERT_EQ(wav.size(), 44u + 2000u);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    EXPECT_EQ(Read(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Read(wav, 16, 4), 16u);
    EXPECT_EQ(Read(wav, 20, 2), 1u);      // PCM
    EXPECT_EQ(Read(wav, 22, 2), 1u);      // mono
    EXPECT_EQ(Read(wav, 24, 4), 22050u);  // samples per second
    EXPECT_EQ(Read(wav, 28, 4), 44100u);  // bytes per second
    EXPECT_EQ(Read(wav, 32, 2), 2u);      // bytes per frame
    EXPECT_EQ(Read(wav, 34, 2), 16u);     // bits
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Read(wav, 40, 4), 2000u);
}

TEST(EncodeWavTest, SamplesAreRoundedClampedAndLittleEndian) {
    const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 0.5f, 1.5f, -7.0f, std::nanf(""), 1e-5f};
    // 0.5 gives 16383.5, which rounds away from zero to 16384; 1e-5 gives about 0.33 and rounds to
    // 0. Full negative scale is -32767, mirroring the positive side.
    const int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767, 0, 0};
    const std::vector<uint8_t> wav = EncodeWav(samples, 44100);
    // The cast to int16_t brings back the sign: 0x8001 reads as -32767.
    for (size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<int16_t>(Read(wav, 44 + 2 * i, 2)), expected[i]) << samples[i];
}

}  // namespace
}  // namespace platform
