/*
 * Expands a seed into four state words and derives integers and floats from the words NextWord
 * produces. The state is shared by both draw functions, so a result depends on the calls made on
 * this thread since SeedRandom.
 */
#include "generation/random_source.h"

#include <algorithm>
#include <array>

namespace {

struct RandomState {
    std::array<uint32_t, 4> s;
};

uint32_t SplitMix32(uint32_t& z) {
    z += 0x9E3779B9u;
    uint32_t r = z;
    r = (r ^ (r >> 16)) * 0x85EBCA6Bu;
    r = (r ^ (r >> 13)) * 0xC2B2AE35u;
    return r ^ (r >> 16);
}

RandomState StateFromSeed(int32_t seed) {
    uint32_t z = static_cast<uint32_t>(seed);
    RandomState state{};
    for (uint32_t& word : state.s)
        word = SplitMix32(z);
    return state;
}

uint32_t Rotl(uint32_t x, int k) {
    // Requires 0 < k < 32, because shifting a 32-bit value by 32 is undefined; the callers pass 7
    // and 11.
    return (x << k) | (x >> (32 - k));
}

thread_local RandomState current = StateFromSeed(0);

uint32_t NextWord() {
    std::array<uint32_t, 4>& s = current.s;
    const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

}  // namespace

void SeedRandom(int32_t seed) {
    current = StateFromSeed(seed);
}

int32_t RandomInt(int32_t min, int32_t max) {
    if (max <= min)
        return min;
    // Subtracting in 64 bits avoids signed overflow: INT32_MIN to INT32_MAX gives 4294967295,
    // which still fits the unsigned cast.
    const uint64_t range = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // The high half of the product scales the word: 0x80000000 with range 10 gives offset 5, and
    // offset stays below range.
    const uint64_t offset = (static_cast<uint64_t>(NextWord()) * range) >> 32;
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float RandomFloat(float min, float max) {
    const double u = static_cast<double>(NextWord() >> 8) / 16777215.0;
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * u;
    const float result = static_cast<float>(value);
    // std::clamp is undefined when its low bound exceeds its high one, so a reversed range skips
    // it.
    return min <= max ? std::clamp(result, min, max) : result;
}
