// The sprite renderer component: draws a sprite at its object's world placement, tinted by
// `color` (alpha included), `size` world units large times the object's scale, turned with it,
// and sorted against other world drawing by `sortingOrder` (equal orders keep creation order).
// A disabled renderer draws nothing.
#pragma once

#include <vector>

#include "platform/render/orthographic_camera.h"
#include "platform/render/quad.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_material.h"
#include "platform/scene/component.h"

namespace platform {

enum class SpriteDrawMode {
    Simple,  // the whole sprite stretched to `size`
    Sliced,  // nine-sliced: the sprite's corners keep their world size
};

class SpriteRenderer : public Component {
  public:
    Sprite sprite;
    Color color = Color::white();
    Vector2 size{1, 1};
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    SpriteMaterial material;

    void AppendQuads(const OrthographicCamera& camera, std::vector<Quad>& out) const;
};

}  // namespace platform
