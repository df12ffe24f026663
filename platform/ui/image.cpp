/*
 * Turns an image into quads over its screen rectangle. A missing sprite is settled first, and
 * sliced and filled images return early, so `preserveAspect` acts only on what remains, which
 * includes a sliced image whose sprite has no border.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/quad_cuts.h"

namespace platform {
namespace {

RectF FitAspect(const RectF& rect, PixelSize size) {
    if (size.width <= 0 || size.height <= 0 || rect.w <= 0 || rect.h <= 0) {
        return rect;
    }
    const float aspect = static_cast<float>(size.width) / size.height;
    // A 64 x 64 sprite in 400 x 100 gets w = min(400, 100) = 100, centred 150 from the left.
    const float w = std::min(rect.w, rect.h * aspect), h = w / aspect;
    return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

}  // namespace

void Image::AppendQuads(const GraphicDraw& draw, std::vector<Quad>& out) const {
    RectF rect = draw.frame.ScreenRect();
    if (!sprite.texture) {
        out.push_back(MakeQuad(draw, draw.white, rect));
        return;
    }
    if (type == ImageType::Sliced && sprite.border > 0) {
        const float scale = std::min(std::abs(draw.frame.scale.x), std::abs(draw.frame.scale.y));
        // 16 texels at multiplier 2 and scale 1 give 8 pixels; the floor avoids dividing by zero.
        const float border = sprite.border / std::max(pixelsPerUnitMultiplier, 1e-3f) * scale;
        AppendSlicedQuads(MakeQuad(draw, sprite.texture, rect), sprite.size, sprite.border, border,
                          out);
        return;
    }
    if (type == ImageType::Filled) {
        const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
        // A 0.25 fill of 400 moves x by 300 and starts the source at 0.75, so the sprite is cut,
        // not squeezed.
        if (fillFromRight)
            rect.x += rect.w * (1 - fill);
        rect.w *= fill;
        Quad q = MakeQuad(draw, sprite.texture, rect);
        q.source.w = fill;
        if (fillFromRight)
            q.source.x = 1 - fill;
        out.push_back(q);
        return;
    }
    if (preserveAspect) {
        rect = FitAspect(rect, sprite.size);
    }
    out.push_back(MakeQuad(draw, sprite.texture, rect));
}

}  // namespace platform
