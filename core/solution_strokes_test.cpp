/*
 * Checks the strokes cut from a small board with a teleport pair and a warp pair, the limit on
 * steps, and the error for an unknown tile. StoreSolution must run before the strokes are read, as
 * it supplies the hints.
 */
#include "core/solution_strokes.h"

#include <gtest/gtest.h>

#include "core/test_boards.h"

namespace {

// Tip 0 teleports on its first step; tip 1 leaves by the warp on the right and comes in on the
// left.
const std::vector<std::string> CROSSINGS = {"aT.TA", "<B.b>"};
// Tip 0 goes from (0, 1) into the teleport at (1, 1), lands on (3, 1) and ends at (4, 1). Tip 1
// goes from (3, 0) to the warp at (4, 0), comes in at (0, 0) and ends at (1, 0).
const std::vector<ScriptedStep> CROSSINGS_SOLUTION = {
    {0, 'E'}, {0, 'E'}, {1, 'E'}, {1, 'E'}, {1, 'E'}};

TEST(SolutionStrokes, EndADragAtATeleportAndGiveAWarpADragOfItsOwn) {
    auto level = BoardFromPicture(CROSSINGS);
    StoreSolution(*level, CROSSINGS_SOLUTION);
    EXPECT_EQ(SolutionStrokes(*level), (std::vector<Stroke>{{{0, 1}, {1, 1}},
                                                            {{3, 1}, {4, 1}},
                                                            {{3, 0}, {4, 0}},
                                                            {{4, 0}, {5, 0}},
                                                            {{0, 0}, {1, 0}}}));
}

TEST(SolutionStrokes, StopAfterTheGivenNumberOfSteps) {
    auto level = BoardFromPicture(CROSSINGS);
    StoreSolution(*level, CROSSINGS_SOLUTION);
    EXPECT_EQ(TipSolutionStrokes(*level, 1, 2),
              (std::vector<Stroke>{{{3, 0}, {4, 0}}, {{4, 0}, {5, 0}}}));
    EXPECT_TRUE(TipSolutionStrokes(*level, 7, 3).empty());
}

TEST(SolutionStrokes, NameATileTheLevelDoesNotHave) {
    auto level = BoardFromPicture({"a.A"});
    // The board has ids 0 to 2, so looking up destination 99 throws before the step is examined
    // further.
    level->hints[0] = {SerializedGameplayEventData{0, 0, {1, 0}, 99, -1, 1}};
    EXPECT_THROW(SolutionStrokes(*level), std::runtime_error);
}

}  // namespace
