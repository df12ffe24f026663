#include "platform/ui/text.h"

#include <cmath>

#include "platform/text/text_cache.h"

namespace platform {
namespace {

// The text at its style's size, or at the largest smaller size that fits the box (at most a few
// tries; each size drawn is kept by the cache, so a text that stays shrunk costs lookups only).
// Wrapped text gains lines as it grows, so its height shrinks with the square root of the ratio.
TextTexture FitInBox(TextCache& texts, const std::string& text, TextStyle style, float boxWidth,
                     float boxHeight) {
    constexpr int TRIES = 8;
    TextTexture drawn = texts.Get(text, style);
    for (int i = 0; i < TRIES && drawn.texture && style.pixelSize > 1; ++i) {
        const float wide = boxWidth / std::max(drawn.size.width, 1);
        const float tall = boxHeight / std::max(drawn.size.height, 1);
        const float ratio = std::min(wide, style.maxWidth > 0 ? std::sqrt(tall) : tall);
        if (ratio >= 1 || boxWidth < 1 || boxHeight < 1)
            break;
        style.pixelSize =
            std::max(1, std::min(style.pixelSize - 1, static_cast<int>(style.pixelSize * ratio)));
        drawn = texts.Get(text, style);
    }
    return drawn;
}

}  // namespace

void Text::AppendQuads(const GraphicDraw& draw, std::vector<Quad>& out) const {
    if (text.empty() || !draw.texts) {
        return;
    }
    const RectF rect = draw.frame.ScreenRect();
    // Laid out at the canvas's pixel size; animation scales stretch the picture instead.
    const float scaleX = draw.frame.scale.x / draw.canvasScale;
    const float scaleY = draw.frame.scale.y / draw.canvasScale;
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    TextStyle style;
    style.font = fontStyle;
    style.pixelSize = static_cast<int>(std::lround(fontSize * draw.canvasScale));
    style.align = column == 0   ? TextAlign::Left
                  : column == 1 ? TextAlign::Center
                                : TextAlign::Right;
    style.lineSpacing = lineSpacing;
    style.maxWidth = wrap ? static_cast<int>(std::floor(rect.w / std::max(scaleX, 1e-3f))) : 0;
    const TextTexture drawn = FitInBox(*draw.texts, text, style, rect.w / scaleX, rect.h / scaleY);
    if (!drawn.texture) {
        return;
    }
    const float w = drawn.size.width * scaleX, h = drawn.size.height * scaleY;
    // Whole pixels at rest keep the glyphs sharp.
    const float x = std::round(rect.x + (rect.w - w) * column * 0.5f);
    const float y = std::round(rect.y + (rect.h - h) * row * 0.5f);
    out.push_back(MakeQuad(draw, drawn.texture, {x, y, w, h}));
}

}  // namespace platform
