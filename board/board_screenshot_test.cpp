// Shipped levels played end to end, and screenshots of one at start, mid-play with the hint arrow
// and during the victory wave (kept by CI as artefacts in the build's board/screenshots folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "board/board_test_driver.h"
#include "board/color_vision.h"
#include "board/varn_api.h"

namespace {

const std::filesystem::path CONTENT(VARN_SOURCE_CONTENT_DIR);

class ShippedLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        VarnApi::SetSafeArea({40, 160, 1000, 1500});
        VarnApi::currentSkin = "default";
        VarnApi::Init(
            {.starsChanged = {}, .gameplayWon = [this](int stars, int) { won.push_back(stars); }});
        content.clock = [] { return int64_t{777}; };
    }
    void TearDown() override {
        VarnApi::Init({});
        VarnApi::SetSafeArea({});
        VarnApi::currentSkin.clear();
    }

    std::vector<int> won;
    BoardContent content = LoadBoardContent(CONTENT);
};

// The first level of every pack: each pack brings in another kind of tile.
TEST_F(ShippedLevels, FirstLevelOfEveryPackIsWonByDraggingItsSolution) {
    BoardTestDriver board(content);
    for (int pack = 0; pack < content.levelPacksConfig.NumPacks(); ++pack) {
        SCOPED_TRACE(pack);
        won.clear();
        board.LoadLevel(VarnApi::Level{pack, 0});
        ASSERT_TRUE(board.WaitForBoard());
        board.PlaySolution();
        EXPECT_TRUE(board.gameplayModel().gameplayWon());
        board.StepFrames(120);
        ASSERT_EQ(won.size(), 1u);
        EXPECT_EQ(won[0], board.gameplayModel().points()->first());
    }
}

TEST_F(ShippedLevels, Screenshots) {
    const std::filesystem::path folder =
        std::filesystem::path(VARN_TEST_OUTPUT_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    BoardTestDriver board(content);
    board.LoadLevel(VarnApi::Level{4, 2});
    ASSERT_TRUE(board.WaitForBoard());
    board.StepFrames(30);
    board.SaveScreenshot((folder / "board_start.png").string());

    // Every path but the last one, and most of that one; then ask for the hint.
    const auto& hints = board.levelModel().hints;
    int lastTip = -1;
    for (const auto& [tipID, moves] : hints)
        lastTip = tipID;
    const auto start = board.levelModel().GetTip(lastTip)->position;
    for (const auto& [tipID, moves] : hints) {
        const int count = static_cast<int>(moves.size());
        board.PlayTip(tipID, tipID == lastTip ? count / 2 : count);
    }
    VarnApi::HintsActivated.Raise();
    board.StepFrames(20);
    EXPECT_TRUE(board.levelView().hintView->forwardArrowRenderer->enabled() ||
                board.levelView().hintView->outlineSpriteRenderer->enabled());
    board.SaveScreenshot((folder / "board_hint.png").string());

    // Cut the last path back to its source and lay it whole; the victory wave is under way.
    board.TapCell(start);
    board.StepFrames(30);
    board.PlayTip(lastTip, 1000);
    ASSERT_TRUE(board.gameplayModel().gameplayWon());
    board.SaveScreenshot((folder / "board_won.png").string());
    board.StepFrames(120);
    board.SaveScreenshot((folder / "board_after.png").string());
}

platform::Color ColorOf(platform::Pixel p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
}

// Every skin on a board loaded after choosing it: around the board, where only the background is
// drawn, the skin's picture shows (some pixels stand off the background colour) and stays quiet
// (none stands further off it than an empty tile does), and the background is nearer this skin's
// colour than any other skin's: the next board takes the new skin's background.
TEST_F(ShippedLevels, EachSkinDrawsItsOwnQuietBackground) {
    const std::filesystem::path folder =
        std::filesystem::path(VARN_TEST_OUTPUT_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto& skins = content.colorConfigContainer.colorConfigs;
    BoardTestDriver board(content);
    for (const ColorConfig& skin : skins) {
        SCOPED_TRACE(skin.name);
        VarnApi::currentSkin = skin.name;
        board.LoadLevel(VarnApi::Level{2, 0});
        ASSERT_TRUE(board.WaitForBoard());
        const platform::Bitmap picture = board.DrawFrame();
        picture.SavePng((folder / ("skin_" + skin.name + ".png")).string());

        // The board's drawn box, from its tiles, with a tile's margin.
        platform::RectF box =
            board.DrawnRect(*board.levelView().tiles.begin()->second->spriteRenderer1);
        for (const auto& [id, tile] : board.levelView().tiles) {
            const platform::RectF r = board.DrawnRect(*tile->spriteRenderer1);
            const float right = std::max(box.x + box.w, r.x + r.w);
            const float bottom = std::max(box.y + box.h, r.y + r.h);
            box.x = std::min(box.x, r.x);
            box.y = std::min(box.y, r.y);
            box.w = right - box.x;
            box.h = bottom - box.y;
        }
        const float margin = box.w / 4;

        const double emptyTile = ColorVision::Difference(
            skin.tileForegroundColor, skin.backgroundColor, ColorVision::Vision::Normal);
        double farthest = 0, sum[3] = {0, 0, 0};
        int marked = 0, count = 0;
        for (int y = 0; y < picture.Height(); y += 3) {
            for (int x = 0; x < picture.Width(); x += 3) {
                if (x > box.x - margin && x < box.x + box.w + margin && y > box.y - margin &&
                    y < box.y + box.h + margin)
                    continue;
                const platform::Color c = ColorOf(picture.At(x, y));
                const double off =
                    ColorVision::Difference(c, skin.backgroundColor, ColorVision::Vision::Normal);
                farthest = std::max(farthest, off);
                marked += off > 1;
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                ++count;
            }
        }
        ASSERT_GT(count, 1000);
        EXPECT_GT(marked, count / 400) << "no background picture drawn";
        EXPECT_LT(farthest, emptyTile) << "the background competes with the empty tiles";
        const platform::Color mean{static_cast<float>(sum[0] / count),
                                   static_cast<float>(sum[1] / count),
                                   static_cast<float>(sum[2] / count), 1};
        const ColorConfig* nearest = nullptr;
        double nearestBy = 1e9;
        for (const ColorConfig& other : skins) {
            const double d =
                ColorVision::Difference(mean, other.backgroundColor, ColorVision::Vision::Normal);
            if (d < nearestBy)
                nearest = &other, nearestBy = d;
        }
        EXPECT_EQ(nearest->name, skin.name);
    }
}

}  // namespace
