/*
 * Checks that a set uploads its sprites at the expected sizes and borders, swaps background
 * pictures, frees its textures and draws tinted shapes. The tests use an offscreen renderer and
 * ask it for the size of a texture id, where an empty size means the texture is gone. Ids are
 * copied out of an inner block so that they can still be looked up after the set's destructor has
 * run there.
 */
#include "platform/sprites/sprite_set.h"

#include <gtest/gtest.h>

#include "platform/render/offscreen_renderer.h"

namespace platform {
namespace {

TEST(SpriteSet, UploadsEveryShapeAndFreesItAfterwards) {
    OffscreenRenderer renderer(8, 8);
    TextureId first;
    {
        SpriteSet set(renderer, 64);
        first = set.Get(SpriteShape::RoundedSquare).texture;
        for (int i = 0; i < SPRITE_SHAPE_COUNT; ++i) {
            const Sprite& s = set.Get(static_cast<SpriteShape>(i));
            EXPECT_EQ(renderer.TextureSize(s.texture), s.size);
            EXPECT_EQ(s.size.height, 64);
        }
        EXPECT_EQ(set.Get(SpriteShape::RoundedSquare).border, 16);
        // At height 64 this picture is 16 pixels wide, hence the 8.
        EXPECT_EQ(set.Get(SpriteShape::Connection).border, 8);  // its caps are half its width
        EXPECT_EQ(set.Get(SpriteShape::Arrow).pivot, (Vector2{0.5f, 0}));
        EXPECT_EQ(set.Get(SpriteShape::Arrow).border, 32);
        EXPECT_EQ(set.Background(BackgroundPattern::None).texture, 0u);
        for (int i = 1; i < BACKGROUND_PATTERN_COUNT; ++i) {
            // The reference is used within this turn alone, because the next request replaces the
            // kept picture.
            const Sprite& s = set.Background(static_cast<BackgroundPattern>(i));
            EXPECT_EQ(renderer.TextureSize(s.texture), BACKGROUND_PATTERN_SIZE);
            EXPECT_EQ(s.size, BACKGROUND_PATTERN_SIZE);
        }
    }
    EXPECT_EQ(renderer.TextureSize(first), (PixelSize{}));
}

// Only the skin in use has its picture: a pattern is drawn when asked for, kept while it is the
// one asked for, and freed when another is.
TEST(SpriteSet, KeepsOneBackgroundPictureAtATime) {
    OffscreenRenderer renderer(8, 8);
    TextureId waves;
    {
        const SpriteSet set(renderer, 16);
        const TextureId dots = set.Background(BackgroundPattern::Dots).texture;
        EXPECT_EQ(set.Background(BackgroundPattern::Dots).texture, dots);
        waves = set.Background(BackgroundPattern::Waves).texture;
        // The ids have to differ, or the size check on the old one below would find the new
        // texture.
        EXPECT_NE(waves, dots);
        EXPECT_EQ(renderer.TextureSize(dots), (PixelSize{}));
        EXPECT_EQ(renderer.TextureSize(waves), BACKGROUND_PATTERN_SIZE);
        EXPECT_EQ(set.Background(BackgroundPattern::None).texture, 0u);
        EXPECT_EQ(renderer.TextureSize(waves), (PixelSize{}));
        waves = set.Background(BackgroundPattern::Waves).texture;
        EXPECT_EQ(renderer.TextureSize(waves), BACKGROUND_PATTERN_SIZE);
    }
    EXPECT_EQ(renderer.TextureSize(waves), (PixelSize{}));  // the set freed the one it kept
}

// Draws every sprite in a grid of cells, tinted, and keeps the sheet as a picture to look at.
TEST(SpriteSet, EverySpriteDrawsInItsTint) {
    constexpr int CELL = 96, COLUMNS = 6;
    OffscreenRenderer renderer(CELL * COLUMNS, CELL * 3);
    SpriteSet set(renderer);
    const Color tint = ColorFromRgb(0xf2b233);
    for (int i = 0; i < SPRITE_SHAPE_COUNT; ++i) {
        const Sprite& s = set.Get(static_cast<SpriteShape>(i));
        // Every sprite is 76.8 pixels tall and keeps its proportions: the arrow, half as wide as
        // tall, gets 38.4 and starts 28.8 into its cell. The 17 shapes fill three rows of six but
        // for one cell.
        const float h = CELL * 0.8f, w = h * s.size.width / s.size.height;
        Quad q;
        q.texture = s.texture;
        q.dest = {(i % COLUMNS) * CELL + (CELL - w) / 2, (i / COLUMNS) * CELL + CELL * 0.1f, w, h};
        q.tint = tint;
        renderer.Draw(q);
    }
    renderer.RenderFrame(ColorFromRgb(0x23283a));
    renderer.SaveScreenshot(VARN_TEST_OUTPUT_DIR "/sprite_sheet.png");
    const Bitmap sheet = renderer.ReadPixels();
    for (int i = 0; i < SPRITE_SHAPE_COUNT; ++i) {
        int tinted = 0;
        for (int y = 0; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x) {
                // An exact match counts the solid parts, as anti-aliased rims blend with the
                // background.
                tinted += sheet.At((i % COLUMNS) * CELL + x, (i / COLUMNS) * CELL + y) ==
                          Pixel{0xf2, 0xb2, 0x33, 0xff};
            }
        }
        // More than 384 of the cell's 9216 pixels must carry the tint.
        EXPECT_GT(tinted, CELL * 4) << SpriteShapeName(static_cast<SpriteShape>(i));
    }
}

}  // namespace
}  // namespace platform
