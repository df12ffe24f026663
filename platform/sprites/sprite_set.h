// Every procedural sprite, uploaded as textures to one renderer: the shapes, drawn once at
// start-up, and the background picture of the skin in use, drawn when it is first asked for (a
// skin's picture is 2 MB, and only one skin shows at a time). The renderer must outlive the set;
// the set frees its textures when it goes.
#pragma once

#include <array>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/sprites/background_patterns.h"
#include "platform/sprites/sprite_shapes.h"

namespace platform {

class SpriteSet {
  public:
    // Draws each shape `height` pixels tall. Throws what drawing or uploading throws.
    explicit SpriteSet(Renderer& renderer, int height = 256);
    ~SpriteSet();
    SpriteSet(const SpriteSet&) = delete;
    SpriteSet& operator=(const SpriteSet&) = delete;

    const Sprite& Get(SpriteShape shape) const { return sprites_[static_cast<int>(shape)]; }
    // The pattern's picture, drawn now unless it is the one kept (a few milliseconds). One is
    // kept at a time: asking for another pattern frees the one before, whose sprite must no
    // longer be drawn. No texture for BackgroundPattern::None. Throws what drawing or uploading
    // throws, keeping the picture it had.
    const Sprite& Background(BackgroundPattern pattern) const;

  private:
    void Release();

    Renderer& renderer_;
    std::array<Sprite, SPRITE_SHAPE_COUNT> sprites_;
    // A cache behind a const look-up: the picture is the same whenever it is drawn.
    mutable BackgroundPattern backgroundPattern_ = BackgroundPattern::None;
    mutable Sprite background_;
};

}  // namespace platform
