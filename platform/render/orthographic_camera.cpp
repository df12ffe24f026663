#include "platform/render/orthographic_camera.h"

namespace platform {

Vector2 OrthographicCamera::WorldToScreen(Vector2 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + viewport.width * 0.5f,
            (world.y - position.y) * ppu + viewport.height * 0.5f};
}

Vector2 OrthographicCamera::ScreenToWorld(Vector2 screen) const {
    const float ppu = PixelsPerUnit();
    return {(screen.x - viewport.width * 0.5f) / ppu + position.x,
            (screen.y - viewport.height * 0.5f) / ppu + position.y};
}

}  // namespace platform
