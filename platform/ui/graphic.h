// The base of everything an interface element draws (image, raw image, text): a colour tint and
// whether it catches touches. Needs a RectTransform on its object for its rectangle.
#pragma once

#include <vector>

#include "platform/render/quad.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class TextCache;

// What drawing one graphic needs to know about where it stands.
struct GraphicDraw {
    UiFrame frame;
    float alpha = 1;        // the canvas groups' alpha above it
    float rotation = 0;     // degrees counter-clockwise, about the pivot
    float canvasScale = 1;  // pixels per canvas unit, before any animation scale
    int order = 0;
    TextureId white = 0;  // a plain white texture, for graphics without one
    TextCache* texts = nullptr;
};

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool catchesTouches = true;

    virtual void AppendQuads(const GraphicDraw& draw, std::vector<Quad>& out) const = 0;

  protected:
    // A quad filling `rect` (screen pixels) tinted by the colour and the groups' alpha, turned
    // about the frame's origin (the pivot).
    Quad MakeQuad(const GraphicDraw& draw, TextureId texture, const RectF& rect) const;
};

}  // namespace platform
