/*
 * Rasterises one shape per index on a transparent Cairo surface and keeps only its alpha. The
 * shapes are laid out in a unit square, y pointing down, which DrawColorSymbol scales to the
 * picture after checking its arguments; it also sets the white source and the round caps and joins
 * that the shape helpers count on. ToMask then copies the alpha into a Bitmap. ColorSymbolSet runs
 * this for each index and holds the resulting textures until Release.
 */
#include "platform/sprites/color_symbols.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double CX = 0.5, CY = 0.5;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The order must match the cases in Draw, since one index selects both the name and the shape.
constexpr std::array<std::string_view, COLOR_SYMBOL_COUNT> NAMES = {
    "circle", "triangle", "square",  "diamond", "star",      "cross",
    "heart",  "crescent", "saltire", "ring",    "hourglass", "bars",
};

// Only adds to the path, so the caller chooses between fill and stroke. The new sub-path keeps
// Cairo from joining the arc to an earlier point by a line.
void Disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
}

// A closed polygon through `points` (x, y pairs), filled with softened corners.
template <size_t N>
void Polygon(cairo_t* cr, const double (&points)[N], double roundness = 0.08) {
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < N; i += 2)
        cairo_line_to(cr, points[i], points[i + 1]);
    cairo_close_path(cr);
    // Stroking the same outline with round joins softens the corners and grows the shape by half
    // of `roundness`: the square from 0.16 to 0.84 ends up from 0.12 to 0.88.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, roundness);
    cairo_stroke(cr);
}

// A plus of two bars through the centre, turned by `turn` radians.
void Cross(cairo_t* cr, double turn) {
    // The saved state keeps the shift, turn and line width from reaching later drawing. With its
    // round cap each arm extends 0.34 + 0.13 = 0.47 from the centre, which stays inside the unit
    // square.
    cairo_save(cr);
    cairo_translate(cr, CX, CY);
    cairo_rotate(cr, turn);
    cairo_set_line_width(cr, 0.26);
    cairo_move_to(cr, -0.34, 0);
    cairo_line_to(cr, 0.34, 0);
    cairo_move_to(cr, 0, -0.34);
    cairo_line_to(cr, 0, 0.34);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 0.2 : 0.44, a = -PI / 2 + i * PI / 5;
        cairo_line_to(cr, CX + r * std::cos(a), 0.53 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.06);
    cairo_stroke(cr);
}

void Heart(cairo_t* cr) {
    Disc(cr, 0.32, 0.37, 0.2);
    Disc(cr, 0.68, 0.37, 0.2);
    cairo_fill(cr);
    Polygon(cr, {0.14, 0.45, 0.86, 0.45, 0.5, 0.86});
}

// Cuts a second disc, shifted up and right, out of the first by clearing its pixels, which leaves
// the thick side at the lower left. The operator has to go back to OVER, or later drawing on this
// context would erase too.
void Crescent(cairo_t* cr) {
    Disc(cr, CX, CY, 0.42);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    Disc(cr, 0.68, 0.38, 0.33);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Draw(int index, cairo_t* cr) {
    switch (index) {
        case 0:
            Disc(cr, CX, CY, 0.4);
            cairo_fill(cr);
            break;
        case 1:
            Polygon(cr, {0.5, 0.1, 0.9, 0.82, 0.1, 0.82});
            break;
        case 2:
            Polygon(cr, {0.16, 0.16, 0.84, 0.16, 0.84, 0.84, 0.16, 0.84});
            break;
        case 3:
            Polygon(cr, {0.5, 0.06, 0.92, 0.5, 0.5, 0.94, 0.08, 0.5});
            break;
        case 4:
            Star(cr);
            break;
        case 5:
            Cross(cr, 0);
            break;
        case 6:
            Heart(cr);
            break;
        case 7:
            Crescent(cr);
            break;
        case 8:
            Cross(cr, PI / 4);
            break;
        case 9:
            // The stroke straddles the radius, so the ring runs from 0.25 to 0.41.
            Disc(cr, CX, CY, 0.33);
            cairo_set_line_width(cr, 0.16);
            cairo_stroke(cr);
            break;
        case 10:
            // The two triangles share the point (0.5, 0.5), and their outline strokes overlap
            // there to form a solid waist.
            Polygon(cr, {0.16, 0.12, 0.84, 0.12, 0.5, 0.5});
            Polygon(cr, {0.5, 0.5, 0.84, 0.88, 0.16, 0.88});
            break;
        case 11:
            Polygon(cr, {0.18, 0.14, 0.4, 0.14, 0.4, 0.86, 0.18, 0.86});
            Polygon(cr, {0.6, 0.14, 0.82, 0.14, 0.82, 0.86, 0.6, 0.86});
            break;
        default:
            break;
    }
}

// Cairo keeps premultiplied native-endian ARGB; bitmaps are straight RGBA. The mask is white, so
// only alpha is read; clear pixels stay white so that filtering never darkens the tint.
Bitmap ToMask(cairo_surface_t* surface, int size) {
    // Cairo requires a flush before the pixels are read directly, so that pending drawing has
    // reached them.
    cairo_surface_flush(surface);
    Bitmap image(size, size);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint32_t argb;
            // Rows are found by the stride, which may exceed size * 4. Copying into a native
            // integer lets the shift by 24 find the alpha on either byte order.
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(argb >> 24)});
        }
    }
    return image;
}

}  // namespace

std::string_view ColorSymbolName(int index) {
    return index >= 0 && index < COLOR_SYMBOL_COUNT ? NAMES[index] : "unknown";
}

Bitmap DrawColorSymbol(int index, int height) {
    if (index < 0 || index >= COLOR_SYMBOL_COUNT)
        throw std::invalid_argument("Colour symbol " + std::to_string(index) +
                                    " does not exist; there are " +
                                    std::to_string(COLOR_SYMBOL_COUNT));
    if (height < 8)
        throw std::invalid_argument("Colour symbol '" + std::string(NAMES[index]) +
                                    "' needs a height of at least 8 pixels, got " +
                                    std::to_string(height));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, height, height),
                    cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // From here lengths are fractions of the picture: at height 128 a line width of 0.08 is about
    // 10 pixels.
    cairo_scale(cr.get(), height, height);
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    Draw(index, cr.get());
    return ToMask(surface.get(), height);
}

ColorSymbolSet::ColorSymbolSet(Renderer& renderer, int height) : renderer_(renderer) {
    try {
        for (int i = 0; i < COLOR_SYMBOL_COUNT; ++i) {
            // The texture stays 0 until the upload succeeds, so a throw on the next line leaves no
            // stale handle in this entry.
            sprites_[i] = {0, {height, height}, 0, {0.5f, 0.5f}};
            sprites_[i].texture = renderer_.CreateTexture(DrawColorSymbol(i, height));
        }
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the textures uploaded so far
        // must be released here.
        Release();
        throw;
    }
}

ColorSymbolSet::~ColorSymbolSet() {
    Release();
}

// Zeroing each handle means a repeated call cannot destroy the same texture twice.
void ColorSymbolSet::Release() {
    for (Sprite& sprite : sprites_) {
        renderer_.DestroyTexture(sprite.texture);
        sprite.texture = 0;
    }
}

}  // namespace platform
