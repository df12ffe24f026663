// A sprite: a texture with the facts needed to place it. `pivot` is the point of the sprite that
// sits on its owner's position, in 0..1 of its width and height from the bottom-left corner;
// `border` is the size in texels of the corners that keep their size when the sprite is drawn
// nine-sliced (0: no slicing).
#pragma once

#include "platform/render/geometry.h"
#include "platform/render/quad.h"
#include "platform/render/renderer.h"

namespace platform {

struct Sprite {
    TextureId texture = 0;
    PixelSize size;
    float border = 0;
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace platform
