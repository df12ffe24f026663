// Breaking a text into lines that fit a width, and drawing those lines into a white picture to be
// tinted. Lines break at "\n" and, when a width is given, between words; a word wider than the
// width stays whole on its own line. A line break at the very end closes the last line rather
// than opening an empty one. Lines already shaped right-to-left are wrapped from their right end,
// so that their first words stay on the first line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> widths;  // of each line, in pixels
    int width = 0;            // of the widest line
    int height = 0;
    int lineSkip = 0;  // from one line's top to the next: the font's, or the tallest line's
};

// `maxWidth` <= 0 means no wrapping. `lineSpacing` scales the line skip: the font's own, or the
// height of the tallest line's picture where marks reach past the font's ascent or descent.
TextLayout LayoutText(TTF_Font* font, std::string_view text, int maxWidth, float lineSpacing = 1);

// The lines in white on transparent, each aligned within the widest; empty for no lines.
Bitmap RasterizeText(TTF_Font* font, const TextLayout& layout, TextAlign align);

}  // namespace platform
