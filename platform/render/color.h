// Colour helpers for drawing. Sprites and texts are drawn white and take their colour from a
// tint, so colour changes never redraw a texture.
#pragma once

#include <cstdint>

#include "platform/render/geometry.h"

namespace platform {

// From 0xRRGGBB, opaque.
constexpr Color ColorFromRgb(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

// Channel by channel, as a tint acts on a texture.
constexpr Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace platform
