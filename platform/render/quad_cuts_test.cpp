/*
 * Checks the cutting arithmetic on plain numbers, without a renderer: where pieces land, which
 * part of the texture they show and that they keep the whole quad's turning point.
 */
#include "platform/render/quad_cuts.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The angle and the centred pivot are set so that a piece losing either would fail the checks.
Quad Whole(RectF dest) {
    Quad q;
    q.texture = 1;
    q.dest = dest;
    q.pivot = {dest.w / 2, dest.h / 2};
    q.angle = 30;
    return q;
}

TEST(AppendSlicedQuads, CornersKeepTheirSizeAndPiecesTileTheWhole) {
    std::vector<Quad> pieces;
    AppendSlicedQuads(Whole({100, 50, 200, 80}), {64, 64}, 16, 20, pieces);
    ASSERT_EQ(pieces.size(), 9u);
    float area = 0;
    for (const Quad& p : pieces) {
        area += p.dest.w * p.dest.h;
        // Every piece turns about the whole quad's centre.
        EXPECT_FLOAT_EQ(p.dest.x + p.pivot.x, 200);
        EXPECT_FLOAT_EQ(p.dest.y + p.pivot.y, 90);
        EXPECT_EQ(p.angle, 30);
    }
    EXPECT_FLOAT_EQ(area, 200 * 80);
    // A border of 16 of 64 texels is 0.25 of the source; on screen the middle keeps 200 - 2 * 20 =
    // 160 by 80 - 2 * 20 = 40.
    EXPECT_EQ(pieces[0].dest, (RectF{100, 50, 20, 20}));  // top-left corner
    EXPECT_EQ(pieces[0].source, (RectF{0, 0, 0.25f, 0.25f}));
    EXPECT_EQ(pieces[4].dest, (RectF{120, 70, 160, 40}));  // the stretched middle
    EXPECT_EQ(pieces[8].dest, (RectF{280, 110, 20, 20}));  // bottom-right corner
    EXPECT_EQ(pieces[8].source, (RectF{0.75f, 0.75f, 0.25f, 0.25f}));
}

TEST(AppendSlicedQuads, BordersShrinkToFitASmallQuad) {
    // 30 wide cannot hold two 20-pixel borders: each becomes 15 and the middle column vanishes.
    std::vector<Quad> pieces;
    AppendSlicedQuads(Whole({0, 0, 30, 100}), {64, 64}, 16, 20, pieces);
    // Two columns by three rows; with the middle column skipped, index 1 is already the top-right
    // corner.
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0].dest, (RectF{0, 0, 15, 20}));
    EXPECT_EQ(pieces[1].dest, (RectF{15, 0, 15, 20}));
}

TEST(HideFromBottom, KeepsTheTopPartAndThePivot) {
    const Quad whole = Whole({10, 20, 40, 100});
    struct Case {
        float fraction, keptHeight;
    } cases[] = {{0, 100}, {0.25f, 75}, {1, 0}, {-1, 100}, {2, 0}};
    // Fractions -1 and 2 test the clamping to 0 and 1.
    for (const Case& c : cases) {
        const Quad cut = HideFromBottom(whole, c.fraction);
        EXPECT_FLOAT_EQ(cut.dest.h, c.keptHeight) << c.fraction;
        EXPECT_FLOAT_EQ(cut.source.h, c.keptHeight / 100) << c.fraction;
        EXPECT_EQ(cut.dest.y, 20);
        EXPECT_EQ(cut.pivot, whole.pivot);
    }
}

}  // namespace
}  // namespace platform
