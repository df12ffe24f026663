// The four direction enumerations that name unit steps on a grid, and the direction families that
// drag quantisation can snap to. The board uses DirectionTetra only: its member order N, E, S, W
// is the order in which neighbours are visited everywhere in the rules and the generator, and a
// DirectionTetra number is what a warp tile stores as its direction.
#pragma once

#include <cstdint>

namespace VarnFramework::Utils::Math {

enum class DirectionTetra : int32_t { N = 0, E = 1, S = 2, W = 3 };
enum class DirectionHex : int32_t { N = 0, NE = 1, SE = 2, S = 3, SW = 4, NW = 5 };
enum class DirectionCornerTetra : int32_t { NE = 0, SE = 1, SW = 2, NW = 3 };
enum class DirectionCornerHex : int32_t { NNE = 0, E = 1, SSE = 2, SSW = 3, W = 4, NNW = 5 };

// Names one of the four enumerations at run time, for QuantifyVector.
enum class DirectionFamily { Tetra, Hex, CornerTetra, CornerHex };

}  // namespace VarnFramework::Utils::Math
