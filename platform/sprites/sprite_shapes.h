// The game's procedural art: every shape the board and the screens show, drawn with Cairo as a
// white, anti-aliased mask on a transparent picture, to be tinted when drawn. Flat and rounded on
// purpose; nothing here is loaded from files.
#pragma once

#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"

namespace platform {

enum class SpriteShape {
    RoundedSquare,
    RoundedSquareOutline,
    Circle,
    Ring,
    Star,
    StarOutline,
    Arrow,       // points up; its tail is at the bottom
    Connection,  // a capsule standing upright, drawn between two tile centres
    Lock,
    Tick,
    PacksIcon,
    PlayIcon,
    ShopIcon,
    Gear,
    HintBulb,
    Restart,
    Close,
};
inline constexpr int SPRITE_SHAPE_COUNT = static_cast<int>(SpriteShape::Close) + 1;

// "rounded_square", "star_outline", ...
std::string_view SpriteShapeName(SpriteShape shape);

// The picture's size for a shape drawn `height` pixels tall: square for most, narrower for the
// arrow and the connection.
PixelSize SpriteShapeSize(SpriteShape shape, int height);

// Draws `shape` `height` pixels tall; throws std::invalid_argument when height < 8.
Bitmap DrawSpriteShape(SpriteShape shape, int height);

}  // namespace platform
