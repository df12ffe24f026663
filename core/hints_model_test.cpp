/*
 * Plays scripted steps on boards drawn as text rows and checks the tile, direction and size of the
 * next hint. HintPlay joins a level and its stored solution to the rules and the hints over them;
 * a test moves tips with Steps, then asks GetNextHint, which reads the histories afresh. Positions
 * count x from the left and y up from the bottom row.
 */
#include "core/hints_model.h"

#include <gtest/gtest.h>

#include "core/test_boards.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

struct HintPlay {
    HintPlay(const std::vector<std::string>& rows, const std::vector<ScriptedStep>& solution)
        : level(BoardFromPicture(rows)), rules(*level), hints(rules) {
        StoreSolution(*level, solution);
        rules.Initialize();
    }
    // Plays one step per compass letter. A refused step ends Steps but not the calling test, which
    // goes on with the steps played so far.
    void Steps(int tipID, const std::string& compasses) {
        for (char c : compasses) {
            ASSERT_TRUE(rules.CanPlayerMove(tipID, DirectionOf(c))) << tipID << c;
            rules.HandlePlayerMove(tipID, DirectionOf(c));
        }
    }
    int Id(int x, int y) const { return TileIdAt(*level, x, y); }

    // Declaration order matters: rules is built from level, and hints keeps a reference to rules.
    std::unique_ptr<LevelModel> level;
    GameplayModel rules;
    HintsModel hints;
};

const std::vector<std::string> TWO_ROWS = {"a..A", "b..B"};
const std::vector<ScriptedStep> TWO_ROWS_SOLUTION = {{0, 'E'}, {1, 'E'}, {0, 'E'},
                                                     {1, 'E'}, {0, 'E'}, {1, 'E'}};

TEST(HintsModel, StartsWithTheFirstTipsFirstStep) {
    const std::pair<float, float> sizes[] = {{1, 1}, {0.25f, 1}, {2.5f, 2.5f}};
    for (auto [stored, shown] : sizes) {
        HintPlay play(TWO_ROWS, TWO_ROWS_SOLUTION);
        play.level->hints[0][0].hintSize = stored;
        EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(0, 1), Point2D::E, shown)) << stored;
    }
}

TEST(HintsModel, FollowsTheSolutionTipByTipToTheEnd) {
    HintPlay play(TWO_ROWS, TWO_ROWS_SOLUTION);
    play.Steps(0, "E");
    // The stored list alternates between the tips, but progress is counted per tip: tip 0 has made
    // one step, so its own second step comes next, not tip 1's first.
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(1, 1), Point2D::E, 1));
    play.Steps(0, "EE");
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(0, 0), Point2D::E, 1));
    play.Steps(1, "EEE");
    EXPECT_EQ(play.hints.GetNextHint(), std::nullopt);
}

TEST(HintsModel, AWrongStepGetsAGoBackHintBeforeAnyStepHint) {
    HintPlay play({"a..A", "b..B", "...."},
                  {{0, 'E'}, {0, 'E'}, {0, 'E'}, {1, 'E'}, {1, 'E'}, {1, 'E'}});
    play.Steps(0, "ES");  // the second step leaves the solution
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(1, 2), Point2D::zero, 0));
    // Taking the wrong step back returns to the step hint.
    play.rules.HandlePlayerUndo(0);
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(1, 2), Point2D::E, 1));
}

TEST(HintsModel, StepsBeyondTheSolutionAreCutBack) {
    HintPlay play({"a..."}, {{0, 'E'}});
    play.Steps(0, "EE");
    // The solution ends after one step, so the second has nothing to match and its source, (1, 0),
    // is the tile to click.
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(1, 0), Point2D::zero, 0));
}

TEST(HintsModel, GoBackPointsPastATileAnotherTipStandsOn) {
    // Colour 1 should cross the multilayer tile (1, 2) east; colour 2 south.
    HintPlay play({"#b##", "aM.A", "#..#", "#B##"},
                  {{0, 'E'}, {0, 'E'}, {0, 'E'}, {1, 'S'}, {1, 'S'}, {1, 'S'}});
    play.Steps(0, "ES");  // wrong: south from the multilayer tile
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(1, 2), Point2D::zero, 0));
    play.Steps(1, "S");  // colour 2 now stands on the multilayer tile: it cannot be clicked
    // Tip 0's second step is still the wrong one, but its source is occupied, so the hint falls
    // back to the source of the first step.
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(0, 2), Point2D::zero, 0));
}

TEST(HintsModel, TeleportStepsCompareByTheirEntryTile) {
    HintPlay play({"aT#T.A"}, {{0, 'E'}, {0, 'E'}, {0, 'E'}});
    play.Steps(0, "E");
    // One step east enters the teleport at (1, 0) and comes out at (3, 0), where the next stored
    // step starts.
    EXPECT_EQ(play.hints.GetNextHint(), HintData(play.Id(3, 0), Point2D::E, 1));
}

TEST(HintData, EqualityComparesAllThreeFields) {
    EXPECT_EQ(HintData(3, Point2D::N, 1), HintData(3, Point2D::N, 1));
    EXPECT_NE(HintData(3, Point2D::N, 1), HintData(3, Point2D::N, 2));
    EXPECT_NE(HintData(3, Point2D::N, 1), HintData(4, Point2D::N, 1));
    EXPECT_NE(HintData(3, Point2D::N, 1), HintData(3, Point2D::E, 1));
    EXPECT_EQ(std::optional<HintData>(), std::optional<HintData>());
    EXPECT_NE(std::optional<HintData>(), HintData(3, Point2D::N, 1));
}

}  // namespace
