/*
 * Cuts unrotated quads to a clip rectangle, trimming destination, source and pivot together so the
 * visible part keeps its place and scale.
 */
#include "platform/ui/rect_mask.h"

#include <algorithm>

namespace platform {

RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.MaxX(), b.MaxX()), y1 = std::min(a.MaxY(), b.MaxY());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

std::optional<Quad> ClipQuad(const Quad& quad, const RectF& clip) {
    const RectF inside = Intersect(quad.dest, clip);
    if (inside.w <= 0 || inside.h <= 0)
        return std::nullopt;
    if (quad.angle != 0 || inside == quad.dest)
        return quad;
    Quad cut = quad;
    // Source units per destination unit; the empty-overlap return above keeps both divisors
    // positive. A quad 100 wide with source width 1, clipped from x = 75, gets source x 0.75 and
    // width 0.25.
    const float u = quad.source.w / quad.dest.w, v = quad.source.h / quad.dest.h;
    cut.source = {quad.source.x + (inside.x - quad.dest.x) * u,
                  quad.source.y + (inside.y - quad.dest.y) * v, inside.w * u, inside.h * v};
    cut.dest = inside;
    cut.pivot = {quad.pivot.x - (inside.x - quad.dest.x), quad.pivot.y - (inside.y - quad.dest.y)};
    return cut;
}

}  // namespace platform
