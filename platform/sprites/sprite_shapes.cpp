/*
 * Draws a named shape with Cairo and converts the result to a straight RGBA bitmap.
 * DrawSpriteShape sets up a surface and a context scaled so that the picture is one unit tall,
 * wraps the context in a Pen and hands it to Draw, which picks the drawing steps;
 * CairoSurfaceToBitmap then copies the pixels out. The drawing functions share the context's
 * state: filling or stroking must leave the path empty for the next step, and a function that
 * switches to cutting must switch back to painting.
 */
#include "platform/sprites/sprite_shapes.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sprites/cairo_bitmap.h"
#include "platform/sprites/cairo_paths.h"

namespace platform {
namespace {

constexpr double PI = 3.14159265358979323846;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Starting a new sub-path stops cairo_arc from joining the disc to the current point with a line.
void Disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
}

// Shapes are drawn in a unit tall picture (x runs to width / height); `m` is the margin that keeps
// the anti-aliased rim off the picture's edge.
struct Pen {
    cairo_t* cr;
    double w;  // width in units
    // Two pixels expressed in units: 2 / 256 = 0.0078 for a picture 256 pixels tall.
    double m;

    // The width is in units too, so lines thicken with the picture. Stroking also clears the path.
    void Stroke(double width) {
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // Fills and strokes the same path with round joins: a polygon with softened corners.
    void FillRounded(double roundness) {
        // The path has to survive the fill for the stroke to follow it. The shape grows by half of
        // `roundness` on each side, so callers leave that much room.
        cairo_fill_preserve(cr);
        Stroke(roundness);
    }
    // Erases to transparent whatever the source colour. The operator stays on the context, so
    // anything drawn before the matching Paint() would erase as well.
    void Cut() { cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR); }
    void Paint() { cairo_set_operator(cr, CAIRO_OPERATOR_OVER); }
};

void Star(Pen& p, double lineWidth, bool filled) {
    // The centre sits below the middle because the upper point reaches a full radius up, while the
    // two lower points reach only about 0.81 of it down.
    const double cx = 0.5, cy = 0.53;
    // Half the line lies outside the path; 0.55 rather than 0.5 leaves a little more. For the
    // filled star at 256 pixels, outer is 0.5 - 0.0078 - 0.055 = 0.437.
    const double outer = 0.5 - p.m - lineWidth * 0.55, inner = outer * 0.5;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        // Corners are 36 degrees apart, starting straight up, since y runs down. Even ones are
        // points and odd ones are notches.
        const double a = -PI / 2 + i * PI / 5;
        // With an empty path the first call acts as a move, so no stray line leads into the star.
        cairo_line_to(p.cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(p.cr);
    if (filled) {
        p.FillRounded(lineWidth);
    } else {
        p.Stroke(lineWidth);
    }
}

void Arrow(Pen& p) {
    const double c = p.w / 2, headBase = 0.44, r = 0.05;
    // The tip is held back by `r` because the rounding stroke below, 2 * r wide, adds `r` around
    // the triangle and brings it out to the margin.
    cairo_move_to(p.cr, c, p.m + r);
    cairo_line_to(p.cr, p.w - p.m - r, headBase);
    cairo_line_to(p.cr, p.m + r, headBase);
    cairo_close_path(p.cr);
    p.FillRounded(2 * r);
    const double shaft = p.w * 0.36;
    // The shaft starts 0.05 above the head's base so that the two overlap without a seam, and its
    // height is chosen to end at the margin, at 1 - m.
    RoundedRect(p.cr, c - shaft / 2, headBase - 0.05, shaft, 1 - p.m - (headBase - 0.05),
                shaft * 0.3);
    cairo_fill(p.cr);
}

void Lock(Pen& p) {
    // From PI to 2 * PI the arc runs left to right over the top, as y points down. It ends at x =
    // 0.69, where the right leg carries on; the left leg is a sub-path of its own.
    cairo_arc(p.cr, 0.5, 0.38, 0.19, PI, 2 * PI);
    cairo_line_to(p.cr, 0.69, 0.5);
    cairo_move_to(p.cr, 0.31, 0.5);
    cairo_line_to(p.cr, 0.31, 0.38);
    p.Stroke(0.1);
    // The body starts at 0.45, above the ends of the legs at 0.5, and so covers their round caps.
    // It must be filled before the keyhole is cut, or it would fill the hole again.
    RoundedRect(p.cr, 0.18, 0.45, 0.64, 0.47, 0.1);
    cairo_fill(p.cr);
    p.Cut();
    Disc(p.cr, 0.5, 0.63, 0.065);
    cairo_fill(p.cr);
    RoundedRect(p.cr, 0.47, 0.63, 0.06, 0.15, 0.03);
    cairo_fill(p.cr);
    p.Paint();
}

void Gear(Pen& p) {
    Disc(p.cr, 0.5, 0.5, 0.34);
    cairo_fill(p.cr);
    for (int i = 0; i < 8; ++i) {
        // Saving and restoring keeps each turn separate; otherwise the shift and rotation would
        // add up from tooth to tooth.
        cairo_save(p.cr);
        cairo_translate(p.cr, 0.5, 0.5);
        cairo_rotate(p.cr, i * PI / 4);
        // A tooth pointing up from the centre: it runs from the margin in to a radius of about
        // 0.26, well inside the disc's 0.34, so no gap shows at its root.
        RoundedRect(p.cr, -0.085, -0.5 + p.m, 0.17, 0.24, 0.04);
        cairo_fill(p.cr);
        cairo_restore(p.cr);
    }
    p.Cut();
    Disc(p.cr, 0.5, 0.5, 0.14);
    cairo_fill(p.cr);
    p.Paint();
}

void HintBulb(Pen& p) {
    Disc(p.cr, 0.5, 0.4, 0.28);
    cairo_fill(p.cr);
    RoundedRect(p.cr, 0.36, 0.5, 0.28, 0.22, 0.05);
    cairo_fill(p.cr);
    RoundedRect(p.cr, 0.36, 0.76, 0.28, 0.07, 0.035);
    cairo_fill(p.cr);
    RoundedRect(p.cr, 0.41, 0.86, 0.18, 0.07, 0.035);
    cairo_fill(p.cr);
    // A highlight cut out of the glass.
    p.Cut();
    // From 189 to 261 degrees, which is the upper left of the glass, at radius 0.17 inside its
    // 0.28.
    cairo_arc(p.cr, 0.5, 0.4, 0.17, PI * 1.05, PI * 1.45);
    cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
    p.Stroke(0.05);
    p.Paint();
}

void Restart(Pen& p) {
    const double cx = 0.5, cy = 0.53, r = 0.3, start = -PI / 3;
    // Starts at the upper right, 60 degrees above horizontal, and sweeps 297 degrees clockwise,
    // leaving a gap of 63 degrees for the head.
    cairo_arc(p.cr, cx, cy, r, start, start + 1.65 * PI);
    p.Stroke(0.1);
    // The head at the start of the arc, pointing back along it.
    const double px = cx + r * std::cos(start), py = cy + r * std::sin(start);
    // The arc advances along (-sin, cos), so this is the opposite unit vector. At -60 degrees it
    // is (-0.87, -0.5): from (0.65, 0.27) the tip lands near (0.51, 0.19), up and to the left.
    const double dx = std::sin(start), dy = -std::cos(start);  // backwards along the arc
    const double nx = std::cos(start), ny = std::sin(start);   // outwards
    cairo_move_to(p.cr, px + dx * 0.16, py + dy * 0.16);
    cairo_line_to(p.cr, px + nx * 0.13, py + ny * 0.13);
    cairo_line_to(p.cr, px - nx * 0.13, py - ny * 0.13);
    cairo_close_path(p.cr);
    p.FillRounded(0.04);
}

void Draw(SpriteShape shape, Pen& p) {
    cairo_t* cr = p.cr;
    const double m = p.m;
    switch (shape) {
        case SpriteShape::RoundedSquare:
            RoundedRect(cr, m, m, 1 - 2 * m, 1 - 2 * m, 0.22);
            cairo_fill(cr);
            break;
        case SpriteShape::RoundedSquareOutline:
            // The path is inset by half the line width, so the outer edge meets the margin and its
            // corner radius is 0.18 + 0.04 = 0.22, the same as the filled square's.
            RoundedRect(cr, m + 0.04, m + 0.04, 1 - 2 * m - 0.08, 1 - 2 * m - 0.08, 0.18);
            p.Stroke(0.08);
            break;
        case SpriteShape::Circle:
            Disc(cr, 0.5, 0.5, 0.5 - m);
            cairo_fill(cr);
            break;
        case SpriteShape::Ring:
            // Inset by half the line, which gives the ring the same outer radius as Circle.
            Disc(cr, 0.5, 0.5, 0.5 - m - 0.06);
            p.Stroke(0.12);
            break;
        case SpriteShape::Star:
            Star(p, 0.1, true);
            break;
        case SpriteShape::StarOutline:
            Star(p, 0.07, false);
            break;
        case SpriteShape::Arrow:
            Arrow(p);
            break;
        case SpriteShape::Connection:
            // A corner radius of half the drawn width turns both ends into half circles.
            RoundedRect(cr, m, m, p.w - 2 * m, 1 - 2 * m, p.w / 2 - m);
            cairo_fill(cr);
            break;
        case SpriteShape::Lock:
            Lock(p);
            break;
        case SpriteShape::Tick:
            cairo_move_to(cr, 0.22, 0.53);
            cairo_line_to(cr, 0.42, 0.72);
            cairo_line_to(cr, 0.78, 0.32);
            p.Stroke(0.12);
            break;
        case SpriteShape::PacksIcon:
            // The squares span 0.14 to 0.48 and 0.52 to 0.86, leaving a gap of 0.04 around the
            // middle.
            for (double x : {0.14, 0.52}) {
                for (double y : {0.14, 0.52}) {
                    RoundedRect(cr, x, y, 0.34, 0.34, 0.09);
                }
            }
            cairo_fill(cr);
            break;
        case SpriteShape::PlayIcon:
            cairo_move_to(cr, 0.34, 0.24);
            cairo_line_to(cr, 0.78, 0.5);
            cairo_line_to(cr, 0.34, 0.76);
            cairo_close_path(cr);
            p.FillRounded(0.12);
            break;
        case SpriteShape::ShopIcon:
            // The handle goes first; its ends at y = 0.36 vanish under the bag, which starts at
            // 0.34.
            cairo_arc(cr, 0.5, 0.36, 0.15, PI, 2 * PI);
            p.Stroke(0.07);
            RoundedRect(cr, 0.18, 0.34, 0.64, 0.54, 0.1);
            cairo_fill(cr);
            break;
        case SpriteShape::Gear:
            Gear(p);
            break;
        case SpriteShape::HintBulb:
            HintBulb(p);
            break;
        case SpriteShape::Restart:
            Restart(p);
            break;
        case SpriteShape::Close:
            cairo_move_to(cr, 0.28, 0.28);
            cairo_line_to(cr, 0.72, 0.72);
            cairo_move_to(cr, 0.72, 0.28);
            cairo_line_to(cr, 0.28, 0.72);
            p.Stroke(0.12);
            break;
    }
}

}  // namespace

// Cairo keeps premultiplied native-endian ARGB; images are straight RGBA. Fully transparent
// pixels stay white so that filtering at the edges never darkens the tinted colour.
Bitmap CairoSurfaceToBitmap(cairo_surface_t* surface, PixelSize size) {
    // Pending drawing must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    // `size` must be the surface's own, since the loops below read by it without checking.
    Bitmap image(size.width, size.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows can be padded, so they are stepped by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    // Straight into the bitmap's rows: every start converts a million pixels or so.
    std::uint8_t* out = image.Data();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, out += 4) {
            std::uint32_t argb;
            // Copying the four bytes into an integer gives ARGB in the machine's own byte order,
            // so the shifts work on either kind.
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            const unsigned a = argb >> 24;
            if (a == 255) {  // most pixels: opaque, nothing to divide
                out[0] = static_cast<std::uint8_t>(argb >> 16);
                out[1] = static_cast<std::uint8_t>(argb >> 8);
                out[2] = static_cast<std::uint8_t>(argb);
                out[3] = 255;
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                const unsigned c = (argb >> (16 - 8 * i)) & 0xff;
                // Divides the alpha back out, with a / 2 added to round to nearest: c = 64 and a =
                // 128 give (16320 + 64) / 128 = 128. In a white mask c equals a, which gives 255.
                out[i] = static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 255);
            }
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

std::string_view SpriteShapeName(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::RoundedSquare:
            return "rounded_square";
        case SpriteShape::RoundedSquareOutline:
            return "rounded_square_outline";
        case SpriteShape::Circle:
            return "circle";
        case SpriteShape::Ring:
            return "ring";
        case SpriteShape::Star:
            return "star";
        case SpriteShape::StarOutline:
            return "star_outline";
        case SpriteShape::Arrow:
            return "arrow";
        case SpriteShape::Connection:
            return "connection";
        case SpriteShape::Lock:
            return "lock";
        case SpriteShape::Tick:
            return "tick";
        case SpriteShape::PacksIcon:
            return "packs_icon";
        case SpriteShape::PlayIcon:
            return "play_icon";
        case SpriteShape::ShopIcon:
            return "shop_icon";
        case SpriteShape::Gear:
            return "gear";
        case SpriteShape::HintBulb:
            return "hint_bulb";
        case SpriteShape::Restart:
            return "restart";
        case SpriteShape::Close:
            return "close";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "unknown";
}

PixelSize SpriteShapeSize(SpriteShape shape, int height) {
    switch (shape) {
        case SpriteShape::Arrow:
            // Halves are whole pixels: a height of 129 gives a width of 64. The pen's width is
            // later taken from this rounded size, so the drawing follows the real picture.
            return {height / 2, height};
        case SpriteShape::Connection:
            return {height / 4, height};
        default:
            return {height, height};
    }
}

Bitmap DrawSpriteShape(SpriteShape shape, int height) {
    if (height < 8) {
        throw std::invalid_argument("Sprite '" + std::string(SpriteShapeName(shape)) +
                                    "' needs a height of at least 8 pixels, got " +
                                    std::to_string(height));
    }
    const PixelSize size = SpriteShapeSize(shape, height);
    // A new image surface starts fully transparent, which is why nothing clears it before drawing.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
                    cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // Both axes use the height, so circles stay round in the narrow pictures.
    cairo_scale(cr.get(), height, height);
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    // FillRounded relies on this join to soften its corners.
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    Pen pen{cr.get(), static_cast<double>(size.width) / height, 2.0 / height};
    Draw(shape, pen);
    return CairoSurfaceToBitmap(surface.get(), size);
}

}  // namespace platform
