// An interface text: drawn with the game's font in `fontSize` canvas units, wrapped to its
// rectangle's width when `wrap` is set, placed in the rectangle by `alignment`, and tinted by its
// colour. The text is shown as given: right-to-left text comes already shaped for display (the
// localization passes Arabic through ShapeRightToLeft), and wraps from its right end. Drawing
// goes through the text cache, so an unchanged text is laid out once. Texts do not catch touches
// unless asked to, so a label never hides the button under it.
#pragma once

#include <string>

#include "platform/text/font_library.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text() { catchesTouches = false; }

    std::string text;
    float fontSize = 48;
    FontStyle fontStyle = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;

    void AppendQuads(const GraphicDraw& draw, std::vector<Quad>& out) const override;
};

}  // namespace platform
