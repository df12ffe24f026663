/*
 * Paints a miniature board with Cairo and reads it back as a Bitmap. DrawBoardPreview scales the
 * context so that one unit is one grid cell, and the helpers rely on that scale and on the round
 * caps and joins it sets. The layers go down from back to front: frame, pattern clipped to the
 * frame, empty tiles, then the paths over them.
 */
#include "platform/sprites/board_preview.h"

#include <cairo.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sprites/background_pattern_paint.h"
#include "platform/sprites/cairo_bitmap.h"
#include "platform/sprites/cairo_paths.h"

namespace platform {
namespace {

constexpr int CELLS = 4;
constexpr double PI = 3.14159265358979323846;

struct Cell {
    int x, y;
};

// Three paths over the grid (column, row from the top); the tile at (3, 3) stays empty.
const std::array<std::vector<Cell>, 3> PATHS = {{
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
    {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}},
    {{1, 1}, {2, 1}, {2, 2}, {1, 2}},
}};

void SetColor(cairo_t* cr, Color c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

// The grid is drawn in units of one cell; `pad` is the gap around the grid.
void DrawPath(cairo_t* cr, const std::vector<Cell>& path, Color color, double pad) {
    // With a pad of 0.3, index 2 gives 0.3 + 2 + 0.5 = 2.8, the middle of the third cell.
    auto centre = [pad](int i) { return pad + i + 0.5; };
    for (const Cell& cell : path) {  // the filled tiles, tinted by their path
        RoundedRect(cr, pad + cell.x + 0.06, pad + cell.y + 0.06, 0.88, 0.88, 0.16);
        // The empty tile is already painted below, so at 0.35 its colour still shows through the
        // tint.
        SetColor(cr, color, 0.35);
        cairo_fill(cr);
    }
    // The path must hold at least one cell, as front() and back() are undefined on an empty
    // vector.
    cairo_move_to(cr, centre(path.front().x), centre(path.front().y));
    for (const Cell& cell : path)
        cairo_line_to(cr, centre(cell.x), centre(cell.y));
    SetColor(cr, color);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
    for (const Cell& end : {path.front(), path.back()}) {  // the two tips
        cairo_arc(cr, centre(end.x), centre(end.y), 0.3, 0, 2 * PI);
        cairo_fill(cr);
    }
}

// The pattern, clipped to the current path (the frame, which the clip uses up), covers the
// `side`-wide square, centred.
void DrawPattern(cairo_t* cr, const BoardPreviewColors& colors, double side) {
    const float width = static_cast<float>(BACKGROUND_PATTERN_SIZE.width);
    const float height = static_cast<float>(BACKGROUND_PATTERN_SIZE.height);
    // For side 4.6 the width decides: 4.6 / 540 beats 4.6 / 960, so the picture is 4.6 wide and
    // about 8.18 high, and the shift below moves it up by about 1.79.
    const float scale =
        CoverScale(width, height, static_cast<float>(side), static_cast<float>(side));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_translate(cr, (side - width * scale) / 2, (side - height * scale) / 2);
    PaintBackgroundPattern(cr, colors.pattern, width * scale, height * scale, colors.patternColor);
    cairo_restore(cr);
}

}  // namespace

Bitmap DrawBoardPreview(const BoardPreviewColors& colors, int size) {
    if (size < 16)
        throw std::invalid_argument("Board preview needs at least 16 pixels, got " +
                                    std::to_string(size));
    if (colors.paths.empty())
        throw std::invalid_argument("Board preview needs at least one path colour");
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size),
                    cairo_surface_destroy);
    Context context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    const double pad = 0.3;
    const double side = CELLS + 2 * pad;
    cairo_scale(cr, size / side, size / side);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    RoundedRect(cr, 0, 0, side, side, 0.5);
    SetColor(cr, colors.background);
    // Keeps the frame's path, which DrawPattern needs for its clip.
    cairo_fill_preserve(cr);
    if (colors.pattern != BackgroundPattern::None)
        DrawPattern(cr, colors, side);
    // Without a pattern the frame's path is still current; the first tile's fill would then cover
    // the whole frame.
    cairo_new_path(cr);
    for (int y = 0; y < CELLS; ++y) {
        for (int x = 0; x < CELLS; ++x) {
            RoundedRect(cr, pad + x + 0.06, pad + y + 0.06, 0.88, 0.88, 0.16);
            SetColor(cr, colors.tile);
            cairo_fill(cr);
        }
    }
    // With two colours the third path takes colour 2 % 2 = 0; the check for an empty list above
    // keeps the divisor from being zero.
    for (size_t i = 0; i < PATHS.size(); ++i)
        DrawPath(cr, PATHS[i], colors.paths[i % colors.paths.size()], pad);
    return CairoSurfaceToBitmap(surface.get(), {size, size});
}

}  // namespace platform
