// An interface image: a sprite filling its rectangle, tinted. Without a sprite it is a plain
// rectangle of its colour (a fade layer, a backdrop). Sliced images keep the sprite's corners at
// their texel size in canvas units divided by `pixelsPerUnitMultiplier`, so a rounded panel of
// any size keeps round corners. Filled images show the left `fillAmount` of the sprite, as
// progress bars do (or the right one, for right-to-left reading).
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
  public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    float pixelsPerUnitMultiplier = 1;
    bool preserveAspect = false;  // Simple only: the sprite's shape, as large as fits, centred
    float fillAmount = 1;         // Filled only: 0..1 of the width, from the left
    bool fillFromRight = false;   // Filled only: the right `fillAmount` (right-to-left reading)

    void AppendQuads(const GraphicDraw& draw, std::vector<Quad>& out) const override;
};

}  // namespace platform
