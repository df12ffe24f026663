#include "platform/sprites/sprite_set.h"

#include <cmath>

namespace platform {
namespace {

// Rounded squares slice at their corners, connections at their round caps, the arrow below its
// head (so that a long arrow keeps the head's shape). The arrow and the connection hang from
// their bottom edge so that they grow away from the tile they start on.
Sprite Describe(SpriteShape shape, PixelSize size) {
    Sprite sprite{0, size, 0, {0.5f, 0.5f}};
    switch (shape) {
        case SpriteShape::RoundedSquare:
        case SpriteShape::RoundedSquareOutline:
            sprite.border = std::ceil(size.height * 0.25f);
            break;
        case SpriteShape::Connection:
            sprite.border = size.width * 0.5f;
            sprite.pivot = {0.5f, 0};
            break;
        case SpriteShape::Arrow:
            sprite.border = size.height * 0.5f;  // the head is the top half, the tail the bottom
            sprite.pivot = {0.5f, 0};
            break;
        default:
            break;
    }
    return sprite;
}

}  // namespace

SpriteSet::SpriteSet(Renderer& renderer, int height) : renderer_(renderer) {
    try {
        for (int i = 0; i < SPRITE_SHAPE_COUNT; ++i) {
            const auto shape = static_cast<SpriteShape>(i);
            const Bitmap image = DrawSpriteShape(shape, height);
            sprites_[i] = Describe(shape, {image.Width(), image.Height()});
            sprites_[i].texture = renderer_.CreateTexture(image);
        }
    } catch (...) {
        Release();
        throw;
    }
}

SpriteSet::~SpriteSet() {
    Release();
}

void SpriteSet::Release() {
    for (Sprite& sprite : sprites_) {
        renderer_.DestroyTexture(sprite.texture);
        sprite.texture = 0;
    }
    renderer_.DestroyTexture(background_.texture);
    background_ = {};
    backgroundPattern_ = BackgroundPattern::None;
}

const Sprite& SpriteSet::Background(BackgroundPattern pattern) const {
    if (pattern == backgroundPattern_)
        return background_;
    Sprite made;
    if (pattern != BackgroundPattern::None) {
        const Bitmap image = DrawBackgroundPattern(pattern);
        made = Sprite{
            renderer_.CreateTexture(image), {image.Width(), image.Height()}, 0, {0.5f, 0.5f}};
    }
    renderer_.DestroyTexture(background_.texture);
    background_ = made;
    backgroundPattern_ = pattern;
    return background_;
}

}  // namespace platform
