#include "platform/text/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/text/right_to_left.h"

namespace platform {
namespace {

struct LineSize {
    int width = 0, height = 0;
};

// The size of the line's picture as the font library draws it: at least the font's height, and
// taller where marks reach above its ascent or below its descent (Arabic ones do).
LineSize MeasureLine(TTF_Font* font, const std::string& text) {
    LineSize size;
    TTF_SizeUTF8(font, text.c_str(), &size.width, &size.height);
    return size;
}

int Measure(TTF_Font* font, const std::string& text) {
    return MeasureLine(font, text).width;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start <= line.size();) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        if (end > start) {
            words.emplace_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// Greedy wrapping. A right-to-left line is stored in visual order, so its reading starts at the
// last word: take words from the back and put each new one in front.
void WrapLine(TTF_Font* font, std::string_view line, int maxWidth, std::vector<std::string>& out) {
    std::vector<std::string> words = SplitWords(line);
    if (maxWidth <= 0 || words.size() < 2) {
        out.emplace_back(line);
        return;
    }
    const bool fromRight = ReadsRightToLeft(line);
    if (fromRight) {
        std::reverse(words.begin(), words.end());
    }
    std::string current;
    for (const std::string& word : words) {
        std::string candidate = current.empty() ? word
                                : fromRight     ? word + " " + current
                                                : current + " " + word;
        if (!current.empty() && Measure(font, candidate) > maxWidth) {
            out.push_back(current);
            current = word;
        } else {
            current = std::move(candidate);
        }
    }
    out.push_back(current);
}

}  // namespace

TextLayout LayoutText(TTF_Font* font, std::string_view text, int maxWidth, float lineSpacing) {
    TextLayout layout;
    layout.lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing));
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return layout;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        WrapLine(font, text.substr(start, end - start), maxWidth, layout.lines);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // Lines far enough apart that one's marks do not run into the next (Latin lines all fit the
    // font's own skip), and the picture tall enough for the last one's overhang.
    std::vector<int> heights;
    int tallest = TTF_FontLineSkip(font);
    for (const std::string& line : layout.lines) {
        const LineSize size = MeasureLine(font, line);
        layout.widths.push_back(size.width);
        layout.width = std::max(layout.width, size.width);
        heights.push_back(std::max(size.height, TTF_FontHeight(font)));
        tallest = std::max(tallest, heights.back());
    }
    layout.lineSkip = static_cast<int>(std::lround(tallest * lineSpacing));
    for (std::size_t i = 0; i < heights.size(); ++i) {
        layout.height = std::max(layout.height, static_cast<int>(i) * layout.lineSkip + heights[i]);
    }
    return layout;
}

Bitmap RasterizeText(TTF_Font* font, const TextLayout& layout, TextAlign align) {
    if (layout.lines.empty() || layout.width == 0) {
        return {};
    }
    Bitmap image(layout.width, layout.height);
    // Transparent white, so that blending white glyphs in keeps every edge white.
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            image.Set(x, y, {255, 255, 255, 0});
        }
    }
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormatFrom(image.Data(), image.Width(), image.Height(), 32,
                                           image.Pitch(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) {
            continue;
        }
        SurfacePtr line(TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), {255, 255, 255, 255}),
                        SDL_FreeSurface);
        if (!line) {
            continue;  // nothing drawable, e.g. only spaces
        }
        const int slack = layout.width - layout.widths[i];
        SDL_Rect at{align == TextAlign::Left     ? 0
                    : align == TextAlign::Center ? slack / 2
                                                 : slack,
                    static_cast<int>(i) * layout.lineSkip, 0, 0};
        SDL_BlitSurface(line.get(), nullptr, target.get(), &at);
    }
    return image;
}

}  // namespace platform
