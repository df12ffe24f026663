#include "platform/sprites/sprite_shapes.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

constexpr int H = 128;

// Points in 0..1 of the picture (x right, y down) that must be solid or empty: each tells the
// shape apart from a blob or a blank picture.
struct Probe {
    SpriteShape shape;
    float x, y;
    bool solid;
};

const Probe PROBES[] = {
    {SpriteShape::RoundedSquare, 0.5f, 0.5f, true},
    {SpriteShape::RoundedSquare, 0.5f, 0.03f, true},    // edges run straight to the margin
    {SpriteShape::RoundedSquare, 0.03f, 0.03f, false},  // corners are round
    {SpriteShape::RoundedSquareOutline, 0.5f, 0.05f, true},
    {SpriteShape::RoundedSquareOutline, 0.5f, 0.5f, false},
    {SpriteShape::Circle, 0.5f, 0.5f, true},
    {SpriteShape::Circle, 0.1f, 0.1f, false},
    {SpriteShape::Ring, 0.5f, 0.06f, true},
    {SpriteShape::Ring, 0.5f, 0.5f, false},
    {SpriteShape::Star, 0.5f, 0.53f, true},
    {SpriteShape::Star, 0.5f, 0.1f, true},   // the upper point
    {SpriteShape::Star, 0.5f, 0.9f, false},  // between the two lower points
    {SpriteShape::StarOutline, 0.5f, 0.53f, false},
    {SpriteShape::Arrow, 0.5f, 0.1f, true},   // the head, near its tip
    {SpriteShape::Arrow, 0.5f, 0.9f, true},   // the shaft, near the tail
    {SpriteShape::Arrow, 0.1f, 0.9f, false},  // beside the shaft
    {SpriteShape::Connection, 0.5f, 0.5f, true},
    {SpriteShape::Connection, 0.05f, 0.01f, false},
    {SpriteShape::Lock, 0.3f, 0.7f, true},    // the body
    {SpriteShape::Lock, 0.5f, 0.63f, false},  // the keyhole
    {SpriteShape::Lock, 0.5f, 0.3f, false},   // inside the shackle
    {SpriteShape::Tick, 0.42f, 0.72f, true},
    {SpriteShape::Tick, 0.7f, 0.7f, false},
    {SpriteShape::PacksIcon, 0.3f, 0.3f, true},
    {SpriteShape::PacksIcon, 0.5f, 0.5f, false},  // the gap between the four squares
    {SpriteShape::PlayIcon, 0.5f, 0.5f, true},
    {SpriteShape::PlayIcon, 0.7f, 0.25f, false},
    {SpriteShape::ShopIcon, 0.5f, 0.6f, true},
    {SpriteShape::ShopIcon, 0.5f, 0.28f, false},  // inside the handle
    {SpriteShape::Gear, 0.5f, 0.5f, false},       // the hole
    {SpriteShape::Gear, 0.5f, 0.28f, true},
    {SpriteShape::HintBulb, 0.5f, 0.4f, true},
    {SpriteShape::HintBulb, 0.15f, 0.8f, false},
    {SpriteShape::Restart, 0.5f, 0.83f, true},   // the bottom of the circle
    {SpriteShape::Restart, 0.5f, 0.53f, false},  // its middle
    {SpriteShape::Close, 0.5f, 0.5f, true},
    {SpriteShape::Close, 0.5f, 0.25f, false},
};

TEST(DrawSpriteShape, EachShapeIsWhereItShouldBe) {
    for (const Probe& p : PROBES) {
        const Bitmap image = DrawSpriteShape(p.shape, H);
        const int x = static_cast<int>(p.x * image.Width()), y = static_cast<int>(p.y * H);
        const int alpha = image.At(x, y).a;
        if (p.solid) {
            EXPECT_EQ(alpha, 255) << SpriteShapeName(p.shape) << " at " << p.x << "," << p.y;
        } else {
            EXPECT_EQ(alpha, 0) << SpriteShapeName(p.shape) << " at " << p.x << "," << p.y;
        }
    }
}

TEST(DrawSpriteShape, WhiteAntiAliasedMasksWithAClearRim) {
    for (int i = 0; i < SPRITE_SHAPE_COUNT; ++i) {
        const auto shape = static_cast<SpriteShape>(i);
        const Bitmap image = DrawSpriteShape(shape, H);
        EXPECT_EQ(image.Height(), H);
        int partial = 0, rim = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const Pixel p = image.At(x, y);
                EXPECT_EQ(p.r + p.g + p.b, 3 * 255) << SpriteShapeName(shape);
                partial += p.a > 0 && p.a < 255;
                const bool edge = x == 0 || y == 0 || x == image.Width() - 1 || y == H - 1;
                rim += edge && p.a > 0;
                if (HasFailure()) {
                    return;
                }
            }
        }
        EXPECT_GT(partial, H / 2) << SpriteShapeName(shape) << " has hard edges";
        EXPECT_EQ(rim, 0) << SpriteShapeName(shape) << " touches the picture's edge";
    }
}

TEST(DrawSpriteShape, RefusesTinyPictures) {
    try {
        DrawSpriteShape(SpriteShape::Star, 4);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Sprite 'star' needs a height of at least 8 pixels, got 4");
    }
}

}  // namespace
}  // namespace platform
