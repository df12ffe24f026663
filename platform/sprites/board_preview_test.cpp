// The board preview is read back at known places of its 4 x 4 grid: the frame, the empty tile,
// a path's tip; and refuses pictures it cannot draw.
#include "platform/sprites/board_preview.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

TEST(BoardPreviewTest, RefusesATinyPictureAndASchemeWithoutPathColours) {
    EXPECT_THROW(DrawBoardPreview({BACKGROUND, TILE, {FIRST}}, 15), std::invalid_argument);
    EXPECT_THROW(DrawBoardPreview({BACKGROUND, TILE, {}}, 64), std::invalid_argument);
}

}  // namespace
}  // namespace platform
