// Turns a finished Cairo ARGB32 image surface (premultiplied) into a Bitmap (straight alpha).
// Only the drawing code of platform/sprites includes this: Cairo stays behind platform/.
#pragma once

#include <cairo.h>

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"

namespace platform {

// Precondition: `surface` is an image surface of `size` in CAIRO_FORMAT_ARGB32.
Bitmap CairoSurfaceToBitmap(cairo_surface_t* surface, PixelSize size);

}  // namespace platform
