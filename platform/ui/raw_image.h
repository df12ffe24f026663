// An interface image showing any texture (a picture downloaded at run time, the board drawn by
// its camera), or the part of it given by `uvRect` in 0..1 texture coordinates from the top-left.
// Without a texture it is a plain rectangle of its colour.
#pragma once

#include "platform/ui/graphic.h"

namespace platform {

class RawImage : public Graphic {
  public:
    TextureId texture = 0;
    RectF uvRect{0, 0, 1, 1};

    void AppendQuads(const GraphicDraw& draw, std::vector<Quad>& out) const override;
};

}  // namespace platform
