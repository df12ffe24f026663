// The maths of an orthographic 2D camera: which part of the world a viewport of pixels shows, and
// the conversions between world points (units, y up) and screen points (pixels from the top-left
// corner, y down, as pointer positions, the safe area and the renderer's quads are given).
#pragma once

#include "platform/render/geometry.h"
#include "platform/render/renderer.h"

namespace platform {

struct OrthographicCamera {
    Vector2 position;            // the world point at the centre of the view
    float orthographicSize = 5;  // half the view's height in world units
    PixelSize viewport{1, 1};    // the pixels the view fills

    float Aspect() const { return static_cast<float>(viewport.width) / viewport.height; }
    float PixelsPerUnit() const { return viewport.height / (2 * orthographicSize); }
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
};

}  // namespace platform
