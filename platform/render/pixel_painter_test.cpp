#include "platform/render/pixel_painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

using u32 = std::uint32_t;

// A picture of w x h pixels, all `fill`.
struct Picture {
    Picture(int w, int h, u32 fill) : w(w), h(h), pixels(static_cast<size_t>(w) * h, fill) {}
    PixelSpan Span() { return {pixels.data(), w, h, w}; }
    u32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
    int w, h;
    std::vector<u32> pixels;
};

PixelQuad Whole(int w, int h, PixelRect dest, u32 tint = 0xffffffff) {
    return {{0, 0, w, h}, dest, tint};
}

// One texel over one pixel, worked out by hand: colour s * a + d * (1 - a) after the tint,
// alpha a + d's alpha * (1 - a), each rounded to the nearest byte.
TEST(PixelPainter, BlendsATintedTexelOverWhatIsThere) {
    struct Case {
        const char* name;
        u32 texel, tint, under, expected;
    };
    const Case cases[] = {
        {"opaque replaces", 0xffff0000, 0xffffffff, 0xff0000ff, 0xffff0000},
        {"transparent leaves", 0x00ffffff, 0xffffffff, 0xff123456, 0xff123456},
        {"half white over black", 0x80ffffff, 0xffffffff, 0xff000000, 0xff808080},
        {"tint multiplies", 0xffffffff, 0xff8000ff, 0xff000000, 0xffff8000},
        {"tint's alpha fades", 0xffffffff, 0xffffff80, 0xff000000, 0xff808080},
        {"over a transparent target", 0x80ff0000, 0xffffffff, 0x00000000, 0x80800000},
        {"both alphas", 0x80ffffff, 0x00ff00ff, 0xff000000, 0xff008000},
    };
    for (const Case& c : cases) {
        // Seven pixels: four painted four at a time, three one by one; all must agree.
        Picture texel(1, 1, c.texel), target(7, 1, c.under);
        PixelPainter().Paint(target.Span(), texel.Span(), Whole(1, 1, {0, 0, 7, 1}, c.tint));
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(target.At(x, 0), c.expected) << c.name << " at " << x;
        // The same texel at its own size, and from a source too big to be taken as one colour.
        Picture row(70, 1, c.texel), upright(70, 1, c.under);
        PixelPainter().Paint(upright.Span(), row.Span(), Whole(70, 1, {0, 0, 70, 1}, c.tint));
        for (int x = 0; x < 70; ++x)
            EXPECT_EQ(upright.At(x, 0), c.expected) << c.name << " upright at " << x;
    }
}

// Black then white, stretched to four pixels: the centres of the pixels fall at -0.25, 0.25,
// 0.75 and 1.25 texels, the outer ones held at the edges.
TEST(PixelPainter, StretchesWithPixelCentresAligned) {
    Picture source(2, 1, 0xff000000);
    source.pixels[1] = 0xffffffff;
    Picture target(4, 1, 0);
    PixelPainter().Paint(target.Span(), source.Span(), Whole(2, 1, {0, 0, 4, 1}));
    EXPECT_EQ(target.At(0, 0), 0xff000000u);
    EXPECT_EQ(target.At(1, 0), 0xff404040u);
    EXPECT_EQ(target.At(2, 0), 0xffbfbfbfu);
    EXPECT_EQ(target.At(3, 0), 0xffffffffu);
}

TEST(PixelPainter, LeavesOutWhatFallsOutsideTheTarget) {
    Picture source(4, 4, 0xff00ff00);
    for (const PixelRect dest : {PixelRect{-2, -2, 4, 4}, PixelRect{2, 2, 4, 4},
                                 PixelRect{-9, 0, 4, 4}, PixelRect{0, 5, 8, 8}}) {
        Picture target(3, 3, 0xff000000);
        PixelPainter().Paint(target.Span(), source.Span(), Whole(4, 4, dest));
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const bool inside =
                    x >= dest.x && x < dest.x + dest.w && y >= dest.y && y < dest.y + dest.h;
                EXPECT_EQ(target.At(x, y), inside ? 0xff00ff00u : 0xff000000u)
                    << dest.x << "," << dest.y << " at " << x << "," << y;
            }
        }
    }
}

// Shrunk to half in both directions, each pixel's centre falls halfway between two texels each
// way: the two rows are mixed, then the two columns, each rounded down from the half. Three
// columns: two painted together, the last one alone.
TEST(PixelPainter, ShrinksByMixingTheFourTexelsAroundEachPixelCentre) {
    const u32 reds[] = {0, 40, 80, 120, 160, 200}, greens[] = {0, 100, 200, 240};
    Picture source(6, 4, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            source.pixels[static_cast<size_t>(y) * 6 + x] =
                0xff000000 | reds[x] << 16 | greens[y] << 8;
    }
    Picture target(3, 2, 0xff0000ff);
    PixelPainter().Paint(target.Span(), source.Span(), Whole(6, 4, {0, 0, 3, 2}));
    const u32 expected[2][3] = {{0xff143200, 0xff643200, 0xffb43200},
                                {0xff14dc00, 0xff64dc00, 0xffb4dc00}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(target.At(x, y), expected[y][x]) << x << "," << y;
    }
}

// A 2 x 1 bar, texels A and B, turned a quarter clockwise about (1, 1): (x, y) goes to
// (2 - y, x), so A lands on pixel (1, 0) and B below it.
TEST(PixelPainter, TurnsAQuarterExactly) {
    Picture source(2, 1, 0xffaa0000);
    source.pixels[1] = 0xff00bb00;
    Picture target(3, 3, 0xff000000);
    PixelQuad quad = Whole(2, 1, {0, 0, 2, 1});
    quad.angle = 90;
    quad.pivotX = 1;
    quad.pivotY = 1;
    PixelPainter().Paint(target.Span(), source.Span(), quad);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const u32 expected = x == 1 && y == 0   ? 0xffaa0000
                                 : x == 1 && y == 1 ? 0xff00bb00
                                                    : 0xff000000;
            EXPECT_EQ(target.At(x, y), expected) << x << "," << y;
        }
    }
}

TEST(PixelPainter, TurnsByAnyAngleWithinTheTurnedRectangle) {
    // A 10 x 2 bar about its centre (10, 10), turned 45 degrees: it runs along the diagonal.
    Picture source(10, 2, 0xffffffff), target(20, 20, 0xff000000);
    PixelQuad quad = Whole(10, 2, {5, 9, 10, 2});
    quad.angle = 45;
    quad.pivotX = 5;
    quad.pivotY = 1;
    PixelPainter().Paint(target.Span(), source.Span(), quad);
    EXPECT_EQ(target.At(10, 10), 0xffffffffu);
    EXPECT_EQ(target.At(12, 12), 0xffffffffu);
    EXPECT_EQ(target.At(7, 7), 0xffffffffu);
    EXPECT_EQ(target.At(14, 6), 0xff000000u);  // where the upright bar's end would be
    EXPECT_EQ(target.At(6, 10), 0xff000000u);
}

// A prepared copy shown untinted at its size must show what the quad itself shows.
TEST(PixelPainter, APreparedCopyShowsWhatTheQuadShows) {
    Picture source(5, 3, 0);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        source.pixels[i] = static_cast<u32>(0x10203040u * (i + 1) + (i % 2 ? 0xff000000u : 0));
    const PixelQuad quad{{1, 0, 4, 3}, {2, 1, 11, 6}, 0xc080ffa0};
    Picture direct(16, 9, 0xff336699), fromCopy = direct;
    PixelPainter painter;
    painter.Paint(direct.Span(), source.Span(), quad);
    std::vector<u32> copy;
    painter.Prepare(source.Span(), quad, copy);
    ASSERT_EQ(copy.size(), 66u);
    painter.Paint(fromCopy.Span(), {copy.data(), 11, 6, 11}, Whole(11, 6, quad.dest));
    EXPECT_EQ(direct.pixels, fromCopy.pixels);
}

}  // namespace
}  // namespace platform
