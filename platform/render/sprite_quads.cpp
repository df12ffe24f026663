#include "platform/render/sprite_quads.h"

#include <cmath>

#include "platform/render/quad_cuts.h"

namespace platform {
namespace {

// Cuts the pieces from `first` on at the line `y` of the unturned sprite (pixels from the top):
// what lies below goes, pieces that cross the line lose their lower part.
void HideBelow(float y, std::vector<Quad>& pieces, std::size_t first) {
    std::size_t kept = first;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        const Quad& piece = pieces[i];
        if (piece.dest.y >= y) {
            continue;
        }
        const float below = std::max(piece.dest.MaxY() - y, 0.0f);
        pieces[kept++] = HideFromBottom(piece, below / piece.dest.h);
    }
    pieces.resize(kept);
}

}  // namespace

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
    const std::size_t first = out.size();
    if (placement.sliced && sprite.border > 0) {
        const float unitsPerTexel = 1.0f / sprite.size.height;
        const float scale = std::min(std::abs(placement.scale.x), std::abs(placement.scale.y));
        AppendSlicedQuads(quad, sprite.size, sprite.border,
                          sprite.border * unitsPerTexel * scale * ppu, out);
    } else {
        out.push_back(quad);
    }
    if (placement.hideFromBottom > 0) {
        HideBelow(quad.dest.y + quad.dest.h * (1 - placement.hideFromBottom), out, first);
    }
}

}  // namespace platform
