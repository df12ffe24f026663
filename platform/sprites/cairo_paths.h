// Path pieces that more than one of the sprite drawings use. Only the drawing code of
// platform/sprites includes this: Cairo stays behind platform/.
#pragma once

#include <cairo.h>

#include <numbers>

namespace platform {

// A rectangle with corners rounded to radius `r`, as a closed sub-path of its own.
inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double PI = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

}  // namespace platform
