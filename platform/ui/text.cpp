#include "platform/ui/text.h"

#include <cmath>

#include "platform/text/text_cache.h"

namespace platform {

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
    const TextTexture drawn = draw.texts->Get(text, style);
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
