/*
 * Draws one quad over the frame's rectangle; `uvRect` is applied only to a real texture.
 */
#include "platform/ui/raw_image.h"

namespace platform {

void RawImage::AppendQuads(const GraphicDraw& draw, std::vector<Quad>& out) const {
    Quad q = MakeQuad(draw, texture ? texture : draw.white, draw.frame.ScreenRect());
    if (texture) {
        q.source = uvRect;
    }
    out.push_back(q);
}

}  // namespace platform
