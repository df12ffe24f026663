// One textured, tinted, possibly rotated rectangle to draw: the only thing a renderer draws.
// Sprites, texts, UI images and particles all become quads; the renderer sorts them by layer,
// then by order, then by submission, so equal keys keep the order they were drawn in.
#pragma once

#include "platform/render/color.h"
#include "platform/render/geometry.h"

namespace platform {

// A renderer's handle to a texture; 0 is "no texture" and draws nothing.
using TextureId = int;

// Layers from back to front: the world under the camera, then screen-space interface.
enum class DrawLayer { World = 0, Interface = 1 };

struct Quad {
    TextureId texture = 0;
    // The part of the texture to show, in 0..1 texture coordinates, origin top-left.
    RectF source{0, 0, 1, 1};
    // Where it lands, in output pixels, origin top-left, y down.
    RectF dest;
    // Degrees clockwise on screen, about `pivot`.
    float angle = 0;
    // The rotation centre in pixels, relative to the top-left corner of `dest`; it may lie outside
    // `dest`, so that the pieces of a cut sprite turn about the whole sprite's centre.
    Vector2 pivot;
    Color tint = Color::white();
    DrawLayer layer = DrawLayer::World;
    int order = 0;
};

}  // namespace platform
