// Clips what its object's children draw to its own rectangle: parts outside are not drawn and
// take no touches. Masks nest (a mask inside a mask clips to both). Rotated quads are not cut:
// they are drawn whole when they touch the mask, left out when they lie outside it.
#pragma once

#include <optional>

#include "platform/render/quad.h"
#include "platform/scene/component.h"

namespace platform {

class RectMask2D : public Component {};

// The part of `quad` inside `clip`, with its texture cut to match; none when nothing is inside.
std::optional<Quad> ClipQuad(const Quad& quad, const RectF& clip);
// The overlap of two rectangles; a rectangle with no area when they do not overlap.
RectF Intersect(const RectF& a, const RectF& b);

}  // namespace platform
