/*
 * Cuts one quad into smaller quads by working out matching source and destination rectangles, and
 * leaves drawing them to the renderer. Slicing divides each axis into three bands on its own, then
 * crosses columns with rows; hiding only scales two heights. Neither changes the quad it is given.
 */
#include "platform/render/quad_cuts.h"

#include <algorithm>

namespace platform {
namespace {

// Start and length of the three bands along one axis, for the source (0..1) and the destination.
struct Bands {
    float src[4];
    float dst[4];
};

Bands MakeBands(float destStart, float destLength, float textureLength, float borderTexels,
                float borderPixels) {
    // Both borders stop at half the length, so the band edges never cross. With 16 of 64 texels
    // and 20 of 200 pixels, `src` is 0, 0.25, 0.75, 1 and `dst` is 0, 20, 180, 200 from the start.
    const float border = std::min(borderPixels, destLength * 0.5f);
    const float texel = std::min(borderTexels / textureLength, 0.5f);
    return {
        {0, texel, 1 - texel, 1},
        {destStart, destStart + border, destStart + destLength - border, destStart + destLength}};
}

}  // namespace

void AppendSlicedQuads(const Quad& whole, PixelSize textureSize, float borderTexels,
                       float borderPixels, std::vector<Quad>& out) {
    const Bands x = MakeBands(whole.dest.x, whole.dest.w, static_cast<float>(textureSize.width),
                              borderTexels, borderPixels);
    const Bands y = MakeBands(whole.dest.y, whole.dest.h, static_cast<float>(textureSize.height),
                              borderTexels, borderPixels);
    // The turning point in output pixels: each piece has another corner, so its own offset is
    // measured from there.
    const Vector2 pivot{whole.dest.x + whole.pivot.x, whole.dest.y + whole.pivot.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Quad piece = whole;
            piece.dest = {x.dst[col], y.dst[row], x.dst[col + 1] - x.dst[col],
                          y.dst[row + 1] - y.dst[row]};
            if (piece.dest.w <= 0 || piece.dest.h <= 0) {
                continue;
            }
            piece.source = {whole.source.x + x.src[col] * whole.source.w,
                            whole.source.y + y.src[row] * whole.source.h,
                            (x.src[col + 1] - x.src[col]) * whole.source.w,
                            (y.src[row + 1] - y.src[row]) * whole.source.h};
            piece.pivot = {pivot.x - piece.dest.x, pivot.y - piece.dest.y};
            out.push_back(piece);
        }
    }
}

Quad HideFromBottom(const Quad& quad, float fraction) {
    const float keep = 1 - std::clamp(fraction, 0.0f, 1.0f);
    Quad cut = quad;
    cut.source.h = quad.source.h * keep;
    cut.dest.h = quad.dest.h * keep;
    return cut;  // the top-left corner stays, so the pivot offset stays valid
}

}  // namespace platform
