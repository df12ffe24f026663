// Every procedural sprite, drawn once at start-up and uploaded as textures to one renderer: the
// shapes and the skins' background pictures. The renderer must outlive the set; the set frees its
// textures when it goes.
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
    // No texture for BackgroundPattern::None.
    const Sprite& Background(BackgroundPattern pattern) const {
        return backgrounds_[static_cast<int>(pattern)];
    }

  private:
    void Release();

    Renderer& renderer_;
    std::array<Sprite, SPRITE_SHAPE_COUNT> sprites_;
    std::array<Sprite, BACKGROUND_PATTERN_COUNT> backgrounds_;
};

}  // namespace platform
