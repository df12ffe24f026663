#include "platform/render/sprite_quads.h"

#include <cmath>

#include "platform/render/quad_cuts.h"

namespace platform {

void AppendSpriteQuads(const Sprite& sprite, const SpritePlacement& placement,
                       const OrthographicCamera& camera, std::vector<Quad>& out) {
    if (!sprite.texture || sprite.size.height <= 0) {
        return;
    }
    const float ppu = camera.PixelsPerUnit();
    const float w = std::abs(placement.size.x * placement.scale.x) * ppu;
    const float h = std::abs(placement.size.y * placement.scale.y) * ppu;
    const Vector2 at = camera.WorldToScreen(placement.position);

    Quad quad;
    quad.texture = sprite.texture;
    quad.pivot = {sprite.pivot.x * w, (1 - sprite.pivot.y) * h};
    quad.dest = {at.x - quad.pivot.x, at.y - quad.pivot.y, w, h};
    quad.angle = -placement.rotation;  // counter-clockwise in the world, clockwise on screen
    quad.tint = placement.tint;
    quad.order = placement.order;
    if (placement.sliced && sprite.border > 0) {
        const float unitsPerTexel = 1.0f / sprite.size.height;
        const float scale = std::min(std::abs(placement.scale.x), std::abs(placement.scale.y));
        AppendSlicedQuads(quad, sprite.size, sprite.border,
                          sprite.border * unitsPerTexel * scale * ppu, out);
    } else if (placement.hideFromBottom > 0) {
        out.push_back(HideFromBottom(quad, placement.hideFromBottom));
    } else {
        out.push_back(quad);
    }
}

}  // namespace platform
