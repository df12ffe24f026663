#include "generation/level_rater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/test_boards.h"

namespace {

// Each board is drawn so that its character follows from its shape: a one-cell-wide corridor
// leaves every step forced, an open square offers a choice at once, a crossing needs its
// multilayer tile.
struct RatedBoard {
    std::string name;
    std::vector<std::string> rows;
    bool solved;
    bool forcedOnly;
    int steps;  // of the shortest solution; ignored when unsolved
    int colors;
};

class LevelRaterBoards : public testing::TestWithParam<RatedBoard> {};

TEST_P(LevelRaterBoards, RatesTheBoardAsItWasBuilt) {
    const RatedBoard& board = GetParam();
    const LevelRating rating = RateLevel(*BoardFromPicture(board.rows));
    EXPECT_EQ(rating.solved, board.solved);
    EXPECT_EQ(rating.colors, board.colors);
    EXPECT_EQ(rating.width, static_cast<int>(board.rows.front().size()));
    EXPECT_EQ(rating.height, static_cast<int>(board.rows.size()));
    if (!board.solved)
        return;
    EXPECT_EQ(rating.ForcedOnly(), board.forcedOnly);
    EXPECT_EQ(rating.steps, board.steps);
    EXPECT_EQ(rating.solutionBranches == 0, board.forcedOnly);
    EXPECT_GE(rating.searchNodes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LevelRaterBoards,
    testing::Values(
        RatedBoard{"Corridor", {"a...A"}, true, true, 4, 1},
        RatedBoard{"OpenSquareOffersTwoWays", {"..A", "...", "a.."}, true, false, 4, 1},
        RatedBoard{"BentCorridor", {"A##", ".##", "..a"}, true, true, 4, 1},
        RatedBoard{"CrossingOnAMultilayerTile", {"#b#", "aMA", "#B#"}, true, true, 4, 2},
        RatedBoard{"CrossingWithoutOne", {"#b#", "a.A", "#B#"}, false, false, 0, 2},
        RatedBoard{"TeleportOverAHole", {"aT#TA"}, true, true, 2, 1},
        RatedBoard{"WarpAroundAHole", {"<A#a>"}, true, true, 3, 1},
        RatedBoard{"OwnForcedColour", {"a1A"}, true, true, 2, 1},
        RatedBoard{"ForeignForcedColourBlocks", {"a2A", "b.B"}, false, false, 0, 2},
        // The second colour has one way straight along the bottom; the first must choose a
        // side of the hole, either of which is six steps.
        RatedBoard{
            "AroundAHoleEitherWay", {".....", "a.#.A", ".....", "b...B"}, true, false, 10, 2},
        // The first colour's only way runs round the top, the second's along the bottom row:
        // every step forced.
        RatedBoard{"EachColourOneWay", {"....", "a##A", "b..B"}, true, true, 8, 2}),
    [](const testing::TestParamInfo<RatedBoard>& info) { return info.param.name; });

TEST(LevelRater, LongestPathAndEffortFollowTheBoard) {
    // Colour 1 walks six cells, colour 2 one.
    const LevelRating rating = RateLevel(*BoardFromPicture({"a.....A", "b.B####"}));
    ASSERT_TRUE(rating.solved);
    EXPECT_EQ(rating.longestPath, 6);
    EXPECT_EQ(rating.steps, 8);
    EXPECT_GT(rating.Difficulty(), 0.0);
}

TEST(LevelRater, SameBoardSameRatingAndTheLimitIsKept) {
    const std::vector<std::string> open = {".....", ".....", "a...A", ".....", "b...B"};
    const LevelRating first = RateLevel(*BoardFromPicture(open));
    const LevelRating second = RateLevel(*BoardFromPicture(open));
    ASSERT_TRUE(first.solved);
    EXPECT_EQ(first.searchNodes, second.searchNodes);
    EXPECT_EQ(first.forcedSteps, second.forcedSteps);
    EXPECT_EQ(first.Difficulty(), second.Difficulty());

    const LevelRating cut = RateLevel(*BoardFromPicture(open), 2);
    EXPECT_FALSE(cut.solved);
    EXPECT_LE(cut.searchNodes, 2);
}

}  // namespace
