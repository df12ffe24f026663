/*
 * Turns a graphic's placement into the quad that the renderer draws.
 */
#include "platform/ui/graphic.h"

namespace platform {

Quad Graphic::MakeQuad(const GraphicDraw& draw, TextureId texture, const RectF& rect) const {
    Quad q;
    q.texture = texture;
    q.dest = rect;
    // Relative to the quad's own corner, so any `rect` turns about the same frame origin.
    q.pivot = {draw.frame.origin.x - rect.x, draw.frame.origin.y - rect.y};
    q.angle = -draw.rotation;
    q.tint = color.WithAlpha(color.a * draw.alpha);
    q.layer = DrawLayer::Interface;
    q.order = draw.order;
    return q;
}

}  // namespace platform
