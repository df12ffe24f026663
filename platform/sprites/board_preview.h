// A small picture of a board in one colour scheme: a 4 x 4 grid of tiles on the scheme's
// background and its background pattern, with three finished paths and one empty tile, so that a
// skin can be told apart at a glance (the marketplace's skin buttons show it). Drawn with Cairo.
#pragma once

#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/color.h"
#include "platform/sprites/background_patterns.h"

namespace platform {

struct BoardPreviewColors {
    Color background;
    Color tile;                // an empty tile
    std::vector<Color> paths;  // the colours of the first paths; fewer than three repeat
    // The picture behind the board and its tint; it covers the preview at its own shape, as it
    // covers the screen behind a board.
    BackgroundPattern pattern = BackgroundPattern::None;
    Color patternColor{};

    friend bool operator==(const BoardPreviewColors&, const BoardPreviewColors&) = default;
};

// A square picture `size` pixels wide. Throws std::invalid_argument for a size below 16 or a
// scheme without path colours.
Bitmap DrawBoardPreview(const BoardPreviewColors& colors, int size);

}  // namespace platform
