// The small value types drawing shares: the engine's vectors and colours, and an axis-aligned
// rectangle.
#pragma once

#include "platform/scene/math.h"

namespace platform {

// x, y is the corner with the smallest coordinates (the top-left one on screen, where y grows
// downwards; the bottom-left one in a canvas, where y grows upwards); w, h are never negative for
// a valid rectangle.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr float MaxX() const { return x + w; }
    constexpr float MaxY() const { return y + h; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    constexpr bool operator==(const RectF&) const = default;
};

}  // namespace platform
