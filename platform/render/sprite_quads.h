// How a sprite placed in the world becomes quads on screen through an orthographic camera: its
// pivot sits on the given world point, it is `size` world units large times the scale, it turns
// counter-clockwise about the pivot, and it may be nine-sliced (corners keep their world size)
// or hidden from its bottom edge up to a fraction. A sprite at its natural size is one world unit
// tall: a corner of `border` texels is border / texture height units.
#pragma once

#include <vector>

#include "platform/render/orthographic_camera.h"
#include "platform/render/quad.h"
#include "platform/render/sprite.h"

namespace platform {

struct SpritePlacement {
    Vector2 position;     // world point of the sprite's pivot
    float rotation = 0;   // degrees, counter-clockwise
    Vector2 scale{1, 1};  // the owner's world scale; a negative scale draws as positive
    Vector2 size{1, 1};   // world units before scaling
    Color tint = Color::white();
    int order = 0;
    bool sliced = false;
    float hideFromBottom = 0;  // 0..1 of the drawn height, sliced or not
};

void AppendSpriteQuads(const Sprite& sprite, const SpritePlacement& placement,
                       const OrthographicCamera& camera, std::vector<Quad>& out);

}  // namespace platform
