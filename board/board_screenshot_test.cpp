// Shipped levels played end to end, and screenshots of one at start, mid-play with the hint arrow
// and during the victory wave (kept by CI as artefacts in the build's board/screenshots folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "board/board_test_driver.h"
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

}  // namespace
