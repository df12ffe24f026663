/*
 * Converts points between world units and screen pixels; the two methods undo each other by
 * scaling about the view's centre and flipping y.
 */
#include "platform/render/orthographic_camera.h"

namespace platform {

Vector2 OrthographicCamera::WorldToScreen(Vector2 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + viewport.width * 0.5f,
            viewport.height * 0.5f - (world.y - position.y) * ppu};
}

// A viewport of zero height makes ppu 0, the divisor here.
Vector2 OrthographicCamera::ScreenToWorld(Vector2 screen) const {
    const float ppu = PixelsPerUnit();
    return {(screen.x - viewport.width * 0.5f) / ppu + position.x,
            (viewport.height * 0.5f - screen.y) / ppu + position.y};
}

}  // namespace platform
