// Small value types shared by the engine and the game: the core's 2D and 3D vectors, named here
// for the engine's code, and float RGBA colours. Plain aggregates, copied freely.
#pragma once

#include "core/vector.h"

namespace platform {

using VarnFramework::Utils::Math::Distance;
using VarnFramework::Utils::Math::Lerp;
using VarnFramework::Utils::Math::Vector2;
using VarnFramework::Utils::Math::Vector3;

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    friend bool operator==(Color, Color) = default;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace platform
