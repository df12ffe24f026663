// Two ways of drawing a sprite other than whole: nine-slicing (corners keep their size while the
// middle stretches, for panels, buttons and segments of any length) and hiding it from the bottom
// up to a fraction (the hint arrow empties from its tail). Both cut one quad into pieces that
// still turn about the whole quad's pivot, so rotated sprites cut the same way on every back end.
#pragma once

#include <vector>

#include "platform/render/quad.h"
#include "platform/render/renderer.h"

namespace platform {

// Appends the nine pieces of `whole` (fewer where a piece has no area). `borderTexels` is the
// corner size in the texture, `borderPixels` the size it should have on screen; when the quad is
// too small for two borders, they shrink to fit.
void AppendSlicedQuads(const Quad& whole, PixelSize textureSize, float borderTexels,
                       float borderPixels, std::vector<Quad>& out);

// `quad` without its bottom `fraction` (of the texture's bottom, before rotation); the fraction is
// clamped to 0..1, and 1 leaves a quad with no area.
Quad HideFromBottom(const Quad& quad, float fraction);

}  // namespace platform
