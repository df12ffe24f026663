/*
 * Gathers the component's fields and its object's world transform into a SpritePlacement and hands
 * it to AppendSpriteQuads, which adds the quads to the caller's list.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/sprite_quads.h"
#include "platform/scene/transform.h"

namespace platform {

void SpriteRenderer::AppendQuads(const OrthographicCamera& camera, std::vector<Quad>& out) const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    SpritePlacement placement;
    placement.position = t.position().xy();
    placement.rotation = t.rotation();
    placement.scale = scale.xy();
    placement.size = size;
    placement.tint = color;
    placement.order = sortingOrder;
    placement.sliced = drawMode == SpriteDrawMode::Sliced;
    // Read on each call, so a changed fill shows at the next draw.
    placement.hideFromBottom = material.GetFloat(FILL);
    AppendSpriteQuads(sprite, placement, camera, out);
}

}  // namespace platform
