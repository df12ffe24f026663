// MathInt: the few integer and float helpers the board and views share.
#pragma once

#include <cstdint>

namespace VarnFramework::Utils::Math {

struct MathInt {
    MathInt() = delete;

    static int Clamp(int value, int min, int max) {
        if (value < min)
            return min;
        if (value > max)
            return max;
        return value;
    }
    static int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
    static double Max(double a, double b) { return a > b ? a : b; }
    // Inclusive at both ends.
    static bool Contains(float value, float min, float max) { return value >= min && value <= max; }
    static int Sign(int value) { return (value > 0) - (value < 0); }
    static int Sign(float value) { return (value > 0) - (value < 0); }
};

}  // namespace VarnFramework::Utils::Math
