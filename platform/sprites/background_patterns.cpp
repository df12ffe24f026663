/*
 * Draws white, partly transparent patterns with Cairo, in units where the picture is 1 wide and h
 * high. Both ways out share Draw: DrawBackgroundPattern renders onto a fresh surface and returns a
 * bitmap, while PaintBackgroundPattern renders into a group and uses it as a mask for a tint. Each
 * caller must set the scale, a white source and round line caps first, because the pattern
 * functions rely on them. Names and enum values are matched through one table.
 */
#include "platform/sprites/background_patterns.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "platform/sprites/background_pattern_paint.h"
#include "platform/sprites/cairo_bitmap.h"

namespace platform {
namespace {

constexpr double PI = std::numbers::pi;

// Indexed by the enum's value, so the order here must follow the enum's.
constexpr std::array<std::string_view, BACKGROUND_PATTERN_COUNT> NAMES = {
    "none", "dots", "stars", "waves", "leaves", "sprinkles", "hills"};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Scatter of the loose patterns: a fixed little generator of their own, so the pictures are the
// same every run and never draw from the game's seeded random source.
class Scatter {
  public:
    // In [0, 1).
    double Next() {
        // Unsigned overflow wraps, which the generator relies on. The shift drops the low bits,
        // the least random ones, and leaves 24, so the largest result is (2^24 - 1) / 2^24, just
        // below 1.
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / static_cast<double>(1u << 24);
    }

  private:
    // Every Scatter starts here and repeats the same sequence. An added, removed or reordered
    // Next() call therefore changes the rest of a picture.
    std::uint32_t state_ = 0x5eed;
};

// The pictures are drawn in units of the picture's width: x runs over [0, 1], y over [0, h].
void Dots(cairo_t* cr, double h) {
    // Odd rows are shifted by half a step. With rows 0.866 steps apart, about the height of an
    // equilateral triangle, neighbouring dots are equally far from each other in all directions.
    constexpr double STEP = 1.0 / 9;
    int row = 0;
    for (double y = STEP / 2; y < h; y += STEP * 0.866, ++row) {
        for (double x = (row % 2 ? STEP : STEP / 2); x < 1; x += STEP) {
            // Keeps the arc from being joined to the previous dot by a line, as all dots share one
            // path and one fill.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.009, 0, 2 * PI);
        }
    }
    cairo_fill(cr);
}

void Twinkle(cairo_t* cr, double x, double y, double r) {
    // Both control points of each curve sit at the centre, which pulls the sides inward into a
    // four-pointed star. This just adds to the path; the caller fills it.
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x, y, x, y, x + r, y);
    cairo_curve_to(cr, x, y, x, y, x, y + r);
    cairo_curve_to(cr, x, y, x, y, x - r, y);
    cairo_curve_to(cr, x, y, x, y, x, y - r);
    cairo_close_path(cr);
}

void Stars(cairo_t* cr, double h) {
    Scatter scatter;
    for (int i = 0; i < 70; ++i) {
        // One number sets both brightness and shape. A size of 0.9 gives a twinkle of radius 0.030
        // at opacity 0.945, a size of 0.5 a dot of radius 0.006 at 0.725.
        const double x = scatter.Next(), y = scatter.Next() * h, size = scatter.Next();
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45 + 0.55 * size);
        if (size > 0.8) {
            Twinkle(cr, x, y, 0.012 + 0.02 * size);
        } else {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.003 + 0.006 * size, 0, 2 * PI);
        }
        // Filled one by one, since each star has its own opacity.
        cairo_fill(cr);
    }
}

void Waves(cairo_t* cr, double h) {
    constexpr double ROW = 0.085;
    cairo_set_line_width(cr, 0.006);
    int row = 0;
    // Goes on for a row past the bottom so the pattern does not stop short of the edge. The
    // amplitude cycles through 0.012, 0.018 and 0.024.
    for (double y = ROW / 2; y < h + ROW; y += ROW, ++row) {
        const double phase = row * 1.3, amplitude = 0.012 + 0.006 * (row % 3);
        cairo_move_to(cr, 0, y + amplitude * std::sin(phase));
        // The slack in the limit absorbs rounding in the summed steps; without it the line could
        // end at 0.99.
        for (double x = 0.01; x <= 1.0001; x += 0.01)
            cairo_line_to(cr, x, y + amplitude * std::sin(phase + x * 2 * PI * 2.5));
        cairo_set_source_rgba(cr, 1, 1, 1, row % 2 ? 0.6 : 1);
        cairo_stroke(cr);
    }
}

void Leaf(cairo_t* cr, double x, double y, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The control points lie w off the axis, but such a curve reaches just three quarters of that,
    // so a leaf is about 0.63 of its length across.
    const double w = length * 0.42;
    cairo_move_to(cr, -length / 2, 0);
    cairo_curve_to(cr, -length / 4, -w, length / 4, -w, length / 2, 0);
    cairo_curve_to(cr, length / 4, w, -length / 4, w, -length / 2, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Leaves(cairo_t* cr, double h) {
    Scatter scatter;
    for (int i = 0; i < 46; ++i) {
        const double x = scatter.Next(), y = scatter.Next() * h;
        const double length = 0.04 + 0.04 * scatter.Next(), angle = scatter.Next() * 2 * PI;
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5 + 0.5 * scatter.Next());
        Leaf(cr, x, y, length, angle);
    }
}

void Sprinkles(cairo_t* cr, double h) {
    Scatter scatter;
    cairo_set_line_width(cr, 0.011);
    for (int i = 0; i < 90; ++i) {
        // Half a turn is enough, because a stroke looks the same turned by 180 degrees. It is
        // 0.024 long, or 0.035 with its round caps.
        const double x = scatter.Next(), y = scatter.Next() * h, angle = scatter.Next() * PI;
        const double half = 0.012;
        cairo_move_to(cr, x - half * std::cos(angle), y - half * std::sin(angle));
        cairo_line_to(cr, x + half * std::cos(angle), y + half * std::sin(angle));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.4 + 0.6 * scatter.Next());
        cairo_stroke(cr);
    }
}

// Three ranges of rounded hills along the bottom, nearer ones brighter, under a thin moon.
void Hills(cairo_t* cr, double h) {
    for (int range = 0; range < 3; ++range) {
        // y grows downward, so a larger top puts a range lower: 0.70, 0.78 and 0.86 of the height.
        // The farthest is drawn first and the nearer ones go over it, at opacities 0.35, 0.65 and
        // 0.95.
        const double top = h * (0.70 + 0.08 * range), height = 0.05 + 0.02 * range;
        cairo_move_to(cr, 0, h);
        for (double x = 0; x <= 1.0001; x += 0.01) {
            const double wave = std::sin(x * PI * (2 + range) + range * 1.7);
            cairo_line_to(cr, x, top - height * wave);
        }
        cairo_line_to(cr, 1, h);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35 + 0.3 * range);
        cairo_fill(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.78, h * 0.12, 0.06, 0, 2 * PI);
    cairo_fill(cr);
    // Clearing erases whatever lies beneath, so this needs a surface or group of its own. The
    // operator stays set on the context, so nothing can be drawn after this without resetting it.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);  // the moon's shadowed side
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.805, h * 0.11, 0.055, 0, 2 * PI);
    cairo_fill(cr);
}

void Draw(BackgroundPattern pattern, cairo_t* cr, double h) {
    switch (pattern) {
        // Leaves the picture fully transparent.
        case BackgroundPattern::None:
            break;
        case BackgroundPattern::Dots:
            Dots(cr, h);
            break;
        case BackgroundPattern::Stars:
            Stars(cr, h);
            break;
        case BackgroundPattern::Waves:
            Waves(cr, h);
            break;
        case BackgroundPattern::Leaves:
            Leaves(cr, h);
            break;
        case BackgroundPattern::Sprinkles:
            Sprinkles(cr, h);
            break;
        case BackgroundPattern::Hills:
            Hills(cr, h);
            break;
    }
}

}  // namespace

std::string_view BackgroundPatternName(BackgroundPattern pattern) {
    return NAMES[static_cast<size_t>(pattern)];
}

std::optional<BackgroundPattern> BackgroundPatternNamed(std::string_view name) {
    // The match is exact, including case; an unknown name gives no value rather than None.
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name)
            return static_cast<BackgroundPattern>(i);
    }
    return std::nullopt;
}

std::string BackgroundPatternNames() {
    std::string names;
    // Builds a quoted, comma-separated list; the separator is left out while the string is still
    // empty.
    for (std::string_view name : NAMES)
        names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return names;
}

void PaintBackgroundPattern(cairo_t* cr, BackgroundPattern pattern, double width, double height,
                            Color tint) {
    // The shapes are drawn white into a group of their own, so overlapping shapes keep the
    // picture's shading; the group is then the mask the tint is painted through, as a renderer
    // tints the white picture.
    cairo_new_path(cr);
    // Pushing a group also saves the graphics state, and popping it restores that state, so the
    // scale, line settings and a changed operator do not reach the caller. The path is not part of
    // that state, which is why it is cleared beforehand.
    cairo_push_group(cr);
    cairo_scale(cr, width, width);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Draw(pattern, cr, height / width);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
    // Only the group's alpha counts here, and it multiplies the tint's own alpha.
    cairo_mask(cr, mask);
    cairo_restore(cr);
    // cairo_pop_group hands its reference to the caller, so it has to be released here.
    cairo_pattern_destroy(mask);
}

Bitmap DrawBackgroundPattern(BackgroundPattern pattern, PixelSize size) {
    if (size.width < 16 || size.height < 16) {
        throw std::invalid_argument("Background '" + std::string(BackgroundPatternName(pattern)) +
                                    "' needs at least 16 x 16 pixels, got " +
                                    std::to_string(size.width) + " x " +
                                    std::to_string(size.height));
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
                    cairo_surface_destroy);
    // Declared after the surface, so the context is destroyed before the surface it draws on.
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // Both axes are scaled by the width, which keeps circles round. At 400 x 800 pixels one unit
    // is 400 pixels and h is 2.
    cairo_scale(cr.get(), size.width, size.width);
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    Draw(pattern, cr.get(), static_cast<double>(size.height) / size.width);
    return CairoSurfaceToBitmap(surface.get(), size);
}

}  // namespace platform
