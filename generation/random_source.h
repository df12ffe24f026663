// The game's one seeded random source: SeedRandom, RandomInt and RandomFloat.
//
// Stored levels are nothing but (parameter set, seed), so every draw below is part of the saved
// data: changing a constant or the order of operations here invalidates every baked seed.
//
// Algorithm (fixed forever):
//   Seeding: the 32-bit seed, taken as unsigned, is the state z of splitmix32. Four outputs of
//     splitmix32 fill the xoshiro128** state s[0..3], in that order. One splitmix32 output is
//       z += 0x9E3779B9; r = z;
//       r = (r ^ (r >> 16)) * 0x85EBCA6B; r = (r ^ (r >> 13)) * 0xC2B2AE35; r ^= r >> 16.
//   Next 32-bit word (xoshiro128**, Blackman and Vigna 2018):
//       result = rotl(s[1] * 5, 7) * 9; t = s[1] << 9;
//       s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3]; s[2] ^= t; s[3] = rotl(s[3], 11).
//     All arithmetic is unsigned 32-bit with wrap-around.
//   RandomInt(min, max), max > min: one word w; range = max - min (as unsigned 32-bit);
//     result = min + (w * range) >> 32, the product taken in 64 bits. The result lies in [min,
//     max). When max <= min it returns min and draws nothing (an empty range is a configuration
//     error that must not shift later draws).
//   RandomFloat(min, max): one word w; u = (w >> 8) / 16777215 (24 bits, so 0 and 1 both occur);
//     result = float(min + (max - min) * u), computed in double, clamped into [min, max].
//
// The state is thread-local: the game draws from the main thread only, and the level tool bakes
// on several threads, each with its own independent sequence. A thread that never seeds starts as
// if seeded with 0.
#pragma once

#include <cstdint>

// Resets this thread's random state from a 32-bit seed.
void SeedRandom(int32_t seed);

// A uniformly drawn integer in [min, max); min itself, without drawing, when max <= min.
int32_t RandomInt(int32_t min, int32_t max);

// A uniformly drawn float in [min, max], both bounds included. Always draws once.
float RandomFloat(float min, float max);
