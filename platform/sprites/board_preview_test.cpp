// The board preview is read back at known places of its 4 x 4 grid: the frame, the empty tile,
// a path's tip, the background pattern in the frame; and refuses pictures it cannot draw.
#include "platform/sprites/board_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

const Color BACKGROUND{0, 0, 1, 1}, TILE{0, 1, 0, 1}, FIRST{1, 0, 0, 1};

// The pixel at the centre of grid cell (column, row) of a 184-pixel picture: a pad of 0.3 cells
// around four cells makes a cell 40 pixels wide.
Pixel CellCentre(const Bitmap& picture, int column, int row) {
    return picture.At(12 + column * 40 + 20, 12 + row * 40 + 20);
}

TEST(BoardPreviewTest, DrawsTheFrameTheEmptyTileAndThePathsInTheSchemesColours) {
    const Bitmap picture = DrawBoardPreview({BACKGROUND, TILE, {FIRST}}, 184);
    ASSERT_EQ(picture.Width(), 184);
    EXPECT_EQ(picture.At(92, 4), (Pixel{0, 0, 255, 255})) << "the frame";
    EXPECT_EQ(CellCentre(picture, 3, 3), (Pixel{0, 255, 0, 255})) << "the empty tile";
    EXPECT_EQ(CellCentre(picture, 0, 0), (Pixel{255, 0, 0, 255})) << "the first path's tip";
    EXPECT_EQ(CellCentre(picture, 1, 1), (Pixel{255, 0, 0, 255})) << "one colour serves all";
}

// The rows of the frame's left band (left of the first column of tiles) that show a yellow dot,
// grouped into dots: each one's first row and height, and its widest run of columns.
struct Dot {
    int top, height, width;
    double Middle() const { return top + (height - 1) / 2.0; }
};
std::vector<Dot> DotsInTheLeftBand(const Bitmap& picture, int band) {
    std::vector<Dot> dots;
    bool inDot = false;
    for (int y = 0; y < picture.Height(); ++y) {
        int width = 0;
        for (int x = 0; x < band; ++x) {
            const Pixel p = picture.At(x, y);
            width += p.r > 128 && p.g > 128 && p.b < 128;
        }
        if (width > 0 && !inDot)
            dots.push_back({y, 0, 0});
        if (width > 0) {
            dots.back().height++;
            dots.back().width = std::max(dots.back().width, width);
        }
        inDot = width > 0;
    }
    return dots;
}

// The dots pattern (dots a ninth of the picture's width apart, rows 0.866 of that apart, every
// other row starting half a step in) covers the square picture as it covers a portrait screen:
// as wide as the picture, its middle shown, its dots round. The left band of the frame (the pad
// left of the tiles, 16 of 256 pixels) shows the dots of the rows that start half a step in: every
// other row, 2 x 0.866 x 256 / 9 = 49.3 pixels apart; the 960-high picture drawn 455 high is cut
// by 99.6 above, which puts the first of them (row 4 of the picture) 13.2 pixels down. A picture
// squeezed into the square would bring them 27.7 apart and flatten them.
TEST(BoardPreviewTest, ThePatternCoversTheFrameAtItsOwnShapeInItsTint) {
    const Color YELLOW{1, 1, 0, 1};
    const Bitmap picture =
        DrawBoardPreview({BACKGROUND, TILE, {FIRST}, BackgroundPattern::Dots, YELLOW}, 256);
    const std::vector<Dot> dots = DotsInTheLeftBand(picture, 16);
    ASSERT_EQ(dots.size(), 5u);
    for (size_t i = 0; i < dots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dots[i].Middle(), 13.2 + 49.3 * static_cast<double>(i), 1.0);
        EXPECT_NEAR(dots[i].height, dots[i].width, 1) << "a dot drawn out of round";
    }
    EXPECT_EQ(picture.At(8, 40), (Pixel{0, 0, 255, 255})) << "between the dots, the background";

    const Bitmap plain = DrawBoardPreview({BACKGROUND, TILE, {FIRST}}, 256);
    EXPECT_TRUE(DotsInTheLeftBand(plain, 16).empty()) << "no pattern, no dots";
}

TEST(BoardPreviewTest, RefusesATinyPictureAndASchemeWithoutPathColours) {
    EXPECT_THROW(DrawBoardPreview({BACKGROUND, TILE, {FIRST}}, 15), std::invalid_argument);
    EXPECT_THROW(DrawBoardPreview({BACKGROUND, TILE, {}}, 64), std::invalid_argument);
}

}  // namespace
}  // namespace platform
