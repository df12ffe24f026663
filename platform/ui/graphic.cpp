#include "platform/ui/graphic.h"

#include "platform/render/screen.h"

namespace platform {

Quad Graphic::MakeQuad(const GraphicDraw& draw, TextureId texture, const RectF& rect) const {
    const float screenHeight = static_cast<float>(Screen::Size().height);
    Quad q;
    q.texture = texture;
    q.dest = {rect.x, screenHeight - rect.Top(), rect.w, rect.h};
    q.pivot = {draw.frame.origin.x - rect.x, rect.Top() - draw.frame.origin.y};
    q.angle = -draw.rotation;
    q.tint = color.WithAlpha(color.a * draw.alpha);
    q.layer = DrawLayer::Interface;
    q.order = draw.order;
    return q;
}

}  // namespace platform
