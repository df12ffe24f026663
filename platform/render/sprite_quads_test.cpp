#include "platform/render/sprite_quads.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// 100 pixels a world unit, the world origin at the centre of a 400 x 300 view.
const OrthographicCamera CAMERA{{0, 0}, 1.5f, {400, 300}};

TEST(AppendSpriteQuads, PlacesThePivotOnThePositionAndTurnsAboutIt) {
    struct Case {
        const char* name;
        Vector2 pivot;
        SpritePlacement placement;
        RectF dest;
        Vector2 quadPivot;
        float angle;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {{0, 0}}, {150, 100, 100, 100}, {50, 50}, 0},
        {"moved up-right", {0.5f, 0.5f}, {{1, 1}}, {250, 0, 100, 100}, {50, 50}, 0},
        // Hanging from its bottom edge, twice as tall, turned to point west.
        {"bottom pivot", {0.5f, 0}, {{0, 0}, 90, {1, 2}}, {150, -50, 100, 200}, {50, 200}, -90},
        {"sized",
         {0.5f, 0.5f},
         {{0, 0}, 0, {1, 1}, {0.5f, 0.25f}},
         {175, 137.5f, 50, 25},
         {25, 12.5f},
         0},
        {"mirrored", {0.5f, 0.5f}, {{0, 0}, 0, {-1, 1}}, {150, 100, 100, 100}, {50, 50}, 0},
    };
    for (const Case& c : cases) {
        const Sprite sprite{7, {64, 64}, 0, c.pivot};
        std::vector<Quad> quads;
        AppendSpriteQuads(sprite, c.placement, CAMERA, quads);
        ASSERT_EQ(quads.size(), 1u) << c.name;
        EXPECT_EQ(quads[0].dest, c.dest) << c.name;
        EXPECT_EQ(quads[0].pivot, c.quadPivot) << c.name;
        EXPECT_EQ(quads[0].angle, c.angle) << c.name;
        EXPECT_EQ(quads[0].texture, 7);
    }
}

TEST(AppendSpriteQuads, SlicedCornersKeepTheirWorldSize) {
    // A 64-texel sprite with 16-texel corners: a quarter of a unit, 25 pixels, however long.
    const Sprite sprite{1, {64, 64}, 16, {0.5f, 0.5f}};
    SpritePlacement placement;
    placement.size = {1, 3};
    placement.sliced = true;
    std::vector<Quad> quads;
    AppendSpriteQuads(sprite, placement, CAMERA, quads);
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].dest, (RectF{150, 0, 25, 25}));
    EXPECT_EQ(quads[4].dest, (RectF{175, 25, 50, 250}));
}

TEST(AppendSpriteQuads, HidesFromTheBottomOnlyWhatTheFractionSays) {
    const Sprite sprite{1, {32, 64}, 0, {0.5f, 0}};
    SpritePlacement placement;
    placement.hideFromBottom = 0.25f;
    std::vector<Quad> quads;
    AppendSpriteQuads(sprite, placement, CAMERA, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].dest, (RectF{150, 50, 100, 75}));  // the top three quarters
    EXPECT_EQ(quads[0].pivot, (Vector2{50, 100}));        // still the whole sprite's tail

    // Sliced, the cut runs through the drawn pieces: a 4-unit arrow emptied by 5/8 keeps its
    // head (the top 1.5 units: a 0.5-unit corner band and a 1-unit slice of the middle).
    const Sprite sliced{1, {32, 64}, 32, {0.5f, 0}};
    placement.size = {1, 4};
    placement.sliced = true;
    placement.hideFromBottom = 0.625f;
    quads.clear();
    AppendSpriteQuads(sliced, placement, CAMERA, quads);
    float top = 1e9f, bottom = -1e9f;
    for (const Quad& q : quads) {
        top = std::min(top, q.dest.y);
        bottom = std::max(bottom, q.dest.MaxY());
        EXPECT_EQ(q.dest.y + q.pivot.y, 150);  // all still turn about the tail
    }
    EXPECT_FLOAT_EQ(top, 150 - 400);
    EXPECT_FLOAT_EQ(bottom, 150 - 250);
    EXPECT_EQ(quads.size(), 4u);  // two columns of a corner band and a part of the middle band

    quads.clear();
    AppendSpriteQuads(Sprite{}, placement, CAMERA, quads);  // no texture, nothing to draw
    EXPECT_TRUE(quads.empty());
}

}  // namespace
}  // namespace platform
