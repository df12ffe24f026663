// Paints a background pattern into another Cairo drawing (the marketplace's board previews show
// their skin's pattern). Only the drawing code of platform/sprites includes this: Cairo stays
// behind platform/.
#pragma once

#include <cairo.h>

#include "platform/render/color.h"
#include "platform/sprites/background_patterns.h"

namespace platform {

// The picture DrawBackgroundPattern makes at `width` x `height` user units, tinted by `tint` as a
// renderer tints it, painted with its top-left corner at the user space's origin. Leaves the
// context's source, matrix and clip as they were.
void PaintBackgroundPattern(cairo_t* cr, BackgroundPattern pattern, double width, double height,
                            Color tint);

}  // namespace platform
