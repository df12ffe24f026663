/*
 * Plays short scripted games on small boards drawn as text and checks what each step or undo
 * leaves behind: the returned event, the tiles, the tip's position, its history and the callbacks
 * raised. No test shares a board with another; a Play builds the level, attaches its listeners and
 * initializes the rules before the first step. In a picture the last string is y = 0 and y grows
 * towards the first string, so N adds one to y. Letter a is tip 0 with colour 1, b is tip 1 with
 * colour 2, and a capital is the destination of that colour.
 */
#include "core/gameplay_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/multilayer_tile_model.h"
#include "core/test_boards.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// A board and its rules model, with a log of the callbacks raised.
struct Play {
    // The listeners are attached before Initialize, so anything it raised would show up in the
    // log. They capture this, so a Play has to stay where it was built; its rules model cannot be
    // copied, which rules out copying the Play as well.
    explicit Play(const std::vector<std::string>& rows)
        : level(BoardFromPicture(rows)), rules(*level) {
        rules.PointsChanged.Add(
            [this] { raised.push_back("points " + rules.points()->ToString()); });
        rules.GameplayWon.Add([this] { raised.push_back("won"); });
        rules.Initialize();
    }

    TileModel* At(int x, int y) const { return level->GetTile(x, y); }
    int Id(int x, int y) const { return TileIdAt(*level, x, y); }
    Point2D TipAt(int tipID) const { return level->GetTip(tipID)->position; }
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A step the rules forbid is therefore reported and then still attempted.
    GameplayEventData Step(int tipID, char compass) {
        EXPECT_TRUE(rules.CanPlayerMove(tipID, DirectionOf(compass))) << tipID << compass;
        return rules.HandlePlayerMove(tipID, DirectionOf(compass));
    }
    void Steps(int tipID, const std::string& compasses) {
        for (char c : compasses)
            Step(tipID, c);
    }
    // Goes column by column, and upwards within a column, so expected lists must be written in
    // that order. It reads the first layer only: a multilayer tile filled just in its second layer
    // is not listed.
    std::vector<int> FilledIds() const {
        std::vector<int> ids;
        for (int x = 0; x < level->size().x; ++x)
            for (int y = 0; y < level->size().y; ++y)
                if (At(x, y) && At(x, y)->value != 0)
                    ids.push_back(Id(x, y));
        return ids;
    }

    // The level must be declared before the rules, which are constructed from it and keep a
    // reference to it.
    std::unique_ptr<LevelModel> level;
    GameplayModel rules;
    std::vector<std::string> raised;
};

TEST(GameplayModel, InitializeFillsStartTilesAndCountsStars) {
    Play play({"a.*", "b.*"});
    EXPECT_EQ(play.At(0, 1)->value, 1);
    EXPECT_EQ(play.At(0, 1)->LastTipID(), 0);
    EXPECT_EQ(play.At(0, 0)->value, 2);
    EXPECT_EQ(play.rules.points(), (GameplayModel::Points{0, 2}));
    EXPECT_EQ(play.rules.moves().size(), 2u);
    EXPECT_TRUE(play.rules.moves().Find(1)->empty());
    EXPECT_TRUE(play.raised.empty());
}

TEST(GameplayModel, OrdinaryStepFillsAndRecords) {
    Play play({"a..A"});
    const GameplayEventData step = play.Step(0, 'E');
    EXPECT_EQ(step.tip, play.level->GetTip(0));
    EXPECT_EQ(step.source, play.At(0, 0));
    EXPECT_EQ(step.destination, play.At(1, 0));
    EXPECT_EQ(step.direction, Point2D::E);
    EXPECT_EQ(step.secondaryDestination, nullptr);
    EXPECT_FALSE(step.layer2);
    EXPECT_EQ(play.At(1, 0)->value, 1);
    EXPECT_EQ(play.At(1, 0)->LastTipID(), 0);
    EXPECT_EQ(play.TipAt(0), Point2D(1, 0));
    ASSERT_EQ(play.rules.moves().Find(0)->size(), 1u);
    EXPECT_EQ(play.rules.moves().Find(0)->back().destination, play.At(1, 0));
}

// Three rows, so "#B.." is y = 2 and "..1*" is y = 0. Each refusal has its own cause, and the
// allowed moves between them show that the tip is not simply stuck.
TEST(GameplayModel, ClosedDirections) {
    Play play({"#B..", "a.b.", "..1*"});
    // Tip 0 (colour 1) at (0, 1).
    EXPECT_FALSE(play.rules.CanPlayerMove(0, Point2D::W));  // off the board
    EXPECT_FALSE(play.rules.CanPlayerMove(0, Point2D::N));  // a hole
    EXPECT_TRUE(play.rules.CanPlayerMove(0, Point2D::E));
    EXPECT_FALSE(play.rules.CanPlayerMove(0, Point2D::SE));  // an empty tile, but diagonal
    // Tip 0 now stands at (1, 1), with tip 1's start to its east and destination B above it at (1,
    // 2). The tile it fills is also what closes W for tip 1.
    play.Step(0, 'E');
    EXPECT_FALSE(play.rules.CanPlayerMove(0, Point2D::E));  // another tip's start tile
    EXPECT_FALSE(play.rules.CanPlayerMove(0, Point2D::N));  // destination of colour 2
    EXPECT_TRUE(play.rules.CanPlayerMove(1, Point2D::N));
    // Tip 1 (colour 2) at (2, 1) may not enter colour 1's forced tile, nor a filled tile.
    EXPECT_FALSE(play.rules.CanPlayerMove(1, Point2D::S));
    EXPECT_FALSE(play.rules.CanPlayerMove(1, Point2D::W));
    EXPECT_FALSE(play.rules.CanPlayerMove(7, Point2D::E));  // no such tip
    // By target tile: only orthogonal neighbours.
    EXPECT_TRUE(play.rules.CanPlayerMove(1, play.Id(3, 1)));
    EXPECT_FALSE(play.rules.CanPlayerMove(1, play.Id(3, 0)));
    EXPECT_FALSE(play.rules.CanPlayerMove(1, play.Id(2, 1)));  // its own tile
    EXPECT_FALSE(play.rules.CanPlayerMove(1, 999));
}

// The tile marked 1 lies between both tips, so the same empty tile is open to one and closed to
// the other.
TEST(GameplayModel, ForcedColourTakesItsColourOnly) {
    Play play({"a1b2"});
    EXPECT_TRUE(play.rules.CanPlayerMove(0, Point2D::E));
    EXPECT_FALSE(play.rules.CanPlayerMove(1, Point2D::W));
    EXPECT_TRUE(play.rules.CanPlayerMove(1, Point2D::E));
}

// The tile beyond the destination is empty and plain, so only standing on the destination can be
// what closes E.
TEST(GameplayModel, DestinationStopsTheTipButAllowsTakingItBack) {
    Play play({"a.A."});
    play.Steps(0, "EE");
    EXPECT_FALSE(play.rules.CanPlayerMove(0, Point2D::E));
    EXPECT_TRUE(play.rules.CanPlayerUndo(0, Point2D::W));
    EXPECT_FALSE(play.rules.CanPlayerUndo(0, Point2D::E));
    const auto undone = play.rules.HandlePlayerUndo(0);
    ASSERT_EQ(undone.size(), 1u);
    // An undo event runs backwards: source is the tile being left, destination the tile returned
    // to, and the direction is the opposite of the step's.
    EXPECT_EQ(undone[0].source, play.At(2, 0));
    EXPECT_EQ(undone[0].destination, play.At(1, 0));
    EXPECT_EQ(undone[0].direction, Point2D::W);
    EXPECT_EQ(play.At(2, 0)->value, 0);
    EXPECT_EQ(play.At(2, 0)->LastTipID(), -1);
    EXPECT_EQ(play.TipAt(0), Point2D(1, 0));
}

TEST(GameplayModel, VictoryComesAfterPointsAndRepeatsWhileWon) {
    Play play({"a*A", "b.B"});
    play.Step(0, 'E');
    EXPECT_EQ(play.raised, (std::vector<std::string>{"points (1, 1)"}));
    // These two steps fill A and the plain tile at (1, 0). B is still empty, so the level is not
    // won yet.
    play.Step(0, 'E');
    play.Step(1, 'E');
    EXPECT_FALSE(play.rules.gameplayWon());
    play.raised.clear();
    play.Step(1, 'E');  // the last destination
    EXPECT_EQ(play.raised, (std::vector<std::string>{"won"}));
    EXPECT_TRUE(play.rules.gameplayWon());

    play.raised.clear();
    play.rules.HandlePlayerUndo(1);
    EXPECT_TRUE(play.rules.gameplayWon());  // never reset
    EXPECT_FALSE(play.rules.CheckVictoryConditions());
    // The flag stayed true through the undo, yet filling B again raises the win again. A listener
    // must be ready to hear it more than once in a level.
    play.Step(1, 'E');
    EXPECT_EQ(play.raised, (std::vector<std::string>{"won"}));
}

// With no destination on the board, "every destination is filled" holds from the start, so the
// first step that checks it wins.
TEST(GameplayModel, ALevelWithoutDestinationsIsWonByItsFirstStep) {
    Play play({"a.."});
    play.Step(0, 'E');
    EXPECT_TRUE(play.rules.gameplayWon());
}

TEST(GameplayModel, StarsRaisePointsChangedOnlyWhenTheCountChanges) {
    Play play({"a*.*.A"});
    const auto before = play.rules.points();
    play.Step(0, 'E');
    EXPECT_EQ(play.raised, (std::vector<std::string>{"points (1, 2)"}));
    play.Step(0, 'E');  // a plain tile: no change, no raise
    EXPECT_EQ(play.raised.size(), 1u);
    // Leaving the plain tile at (2, 0) keeps the star at (1, 0) covered and raises nothing; only
    // the second undo uncovers it and brings the count back to 0.
    play.rules.HandlePlayerUndo(0);
    play.rules.HandlePlayerUndo(0);
    EXPECT_EQ(play.raised, (std::vector<std::string>{"points (1, 2)", "points (0, 2)"}));
    EXPECT_EQ(before, (GameplayModel::Points{0, 2}));  // a pair read earlier is never changed
}

// Traces both layers and the stack of tip ids as (value, value2, last tip): (1, 0, 0), then (1, 2,
// 1), (0, 2, 1), (3, 2, 2) and finally (3, 0, 2).
TEST(GameplayModel, MultilayerTakesTwoPathsAndStacksTipIds) {
    Play play({"#b#", "aMA", "#c#"});
    // Tips: 0 colour 1 at (0, 1), 1 colour 2 at (1, 2), 2 colour 3 at (1, 0).
    const GameplayEventData first = play.Step(0, 'E');
    EXPECT_FALSE(first.layer2);
    const GameplayEventData second = play.Step(1, 'S');
    EXPECT_TRUE(second.layer2);
    EXPECT_FALSE(play.rules.CanPlayerMove(2, Point2D::N));  // both layers taken
    const auto& tile = static_cast<const MultilayerTileModel&>(*play.At(1, 1));
    EXPECT_EQ(tile.LastTipID(), 1);

    // Tip 0 leaves: its layer empties, tip 1 stays on the tile's stack.
    const auto undone = play.rules.HandlePlayerUndo(0);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_FALSE(undone[0].layer2);
    EXPECT_EQ(tile.value, 0);
    EXPECT_EQ(tile.value2, 2);
    EXPECT_EQ(tile.LastTipID(), 1);
    EXPECT_FALSE(play.rules.CanChainUndo(play.Id(1, 1)));  // tip 1 stands on it

    // A new path takes the first free layer, so from here layer 1 holds the newer path and layer 2
    // the older one.
    EXPECT_TRUE(play.Step(2, 'N').layer2 == false);  // layer 1 is free again
    EXPECT_EQ(tile.LastTipID(), 2);
    const auto undoneSecond = play.rules.HandlePlayerUndo(1);
    ASSERT_EQ(undoneSecond.size(), 1u);
    EXPECT_TRUE(undoneSecond[0].layer2);
    EXPECT_EQ(tile.value, 3);
    EXPECT_EQ(tile.LastTipID(), 2);
}

// The hole at x = 2 cuts the row, so the far side can be reached only through the teleport. One
// step fills both T tiles and leaves the tip on the second.
TEST(GameplayModel, TeleportLandsOnTheTwinAndUndoesInTwoEvents) {
    Play play({"aT#T.B"});
    const GameplayEventData jump = play.Step(0, 'E');
    EXPECT_EQ(jump.destination, play.At(1, 0));
    EXPECT_EQ(jump.secondaryDestination, play.At(3, 0));
    EXPECT_EQ(play.At(1, 0)->value, 1);
    EXPECT_EQ(play.At(3, 0)->value, 1);
    EXPECT_EQ(play.TipAt(0), Point2D(3, 0));
    EXPECT_FALSE(play.rules.CanPlayerUndo(0, Point2D::W));  // a teleport is not dragged back

    play.Step(0, 'E');
    // Taking back 3 to 4 alone would leave the tip on the twin at 3, so the teleport step goes
    // too. In that second event the destination is the teleport entered, at 1, and the secondary
    // destination is where the tip ends, at 0.
    const auto undone = play.rules.HandlePlayerUndo(0);
    ASSERT_EQ(undone.size(), 2u);
    EXPECT_EQ(undone[0].source, play.At(4, 0));
    EXPECT_EQ(undone[0].destination, play.At(3, 0));
    EXPECT_EQ(undone[0].secondaryDestination, nullptr);
    EXPECT_EQ(undone[1].source, play.At(3, 0));
    EXPECT_EQ(undone[1].direction, Point2D::W);
    EXPECT_EQ(undone[1].destination, play.At(1, 0));
    EXPECT_EQ(undone[1].secondaryDestination, play.At(0, 0));
    EXPECT_EQ(play.TipAt(0), Point2D(0, 0));
    EXPECT_EQ(play.FilledIds(), (std::vector<int>{play.Id(0, 0)}));
    EXPECT_TRUE(play.rules.moves().Find(0)->empty());
}

// Here the teleport is the last step itself. Undoing it puts the tip on its start tile, which is
// no twin, so nothing more has to follow.
TEST(GameplayModel, UndoingTheTeleportStepItselfIsOneEvent) {
    Play play({"aT#T.B"});
    play.Step(0, 'E');
    const auto undone = play.rules.HandlePlayerUndo(0);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].source, play.At(3, 0));
    EXPECT_EQ(undone[0].destination, play.At(1, 0));
    EXPECT_EQ(undone[0].secondaryDestination, play.At(0, 0));
    EXPECT_EQ(play.FilledIds(), (std::vector<int>{play.Id(0, 0)}));
}

TEST(GameplayModel, StepFromATwinIntoAnotherTeleportUndoesEverything) {
    // a -> T(1) lands on T(3); E into U(4) lands on U(6); then E onto (7).
    Play play({"aT#TU#U.A"});
    play.Steps(0, "EE");
    EXPECT_EQ(play.TipAt(0), Point2D(6, 0));
    play.Step(0, 'E');
    // The undo goes 7 to 6, but 6 is a twin, so on to 3, which is a twin as well, and so to 0:
    // three events from one call.
    const auto undone = play.rules.HandlePlayerUndo(0);
    EXPECT_EQ(undone.size(), 3u);
    EXPECT_EQ(play.TipAt(0), Point2D(0, 0));
    EXPECT_EQ(play.FilledIds(), (std::vector<int>{play.Id(0, 0)}));

    // Taking back just the second teleport also leaves no twin filled behind.
    play.Steps(0, "EE");
    EXPECT_EQ(play.rules.HandlePlayerUndo(0).size(), 2u);
    EXPECT_EQ(play.FilledIds(), (std::vector<int>{play.Id(0, 0)}));
    EXPECT_TRUE(play.rules.moves().Find(0)->empty());
}

// Entering a warp is an ordinary step; the tip crosses only when it leaves the warp in the warp's
// direction. The crossing is a single step with one destination and the direction moved, so
// dragging W undoes it even though W of (0, 1) is off the board.
TEST(GameplayModel, WarpCarriesTheTipAcrossAndUndoesBack) {
    Play play({"<.a>", "B..."});
    // The warp at (3, 1) leaves E to its partner at (0, 1).
    play.Step(0, 'E');
    const GameplayEventData warp = play.Step(0, 'E');
    EXPECT_EQ(warp.source, play.At(3, 1));
    EXPECT_EQ(warp.destination, play.At(0, 1));
    EXPECT_EQ(warp.direction, Point2D::E);
    EXPECT_EQ(play.TipAt(0), Point2D(0, 1));
    EXPECT_TRUE(play.rules.CanPlayerUndo(0, Point2D::W));
    const auto undone = play.rules.HandlePlayerUndo(0);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].source, play.At(0, 1));
    EXPECT_EQ(undone[0].destination, play.At(3, 1));
    EXPECT_EQ(play.At(0, 1)->value, 0);
    EXPECT_EQ(play.TipAt(0), Point2D(3, 1));
}

// Tip 0 walks along the bottom row and up to (3, 1), filling the partner before tip 1 reaches its
// warp. The warp then acts as a plain tile, and the check and the step must agree on the neighbour
// at (2, 1).
TEST(GameplayModel, WarpWithATakenPartnerFallsBackToTheNeighbour) {
    Play play({"b>.<", "a..."});
    // The warp at (1, 1) leaves E to its partner at (3, 1), which colour 1 takes first.
    play.Steps(0, "EEEN");
    play.Step(1, 'E');
    ASSERT_TRUE(play.rules.CanPlayerMove(1, Point2D::E));  // the plain neighbour (2, 1)
    const GameplayEventData step = play.rules.HandlePlayerMove(1, Point2D::E);
    EXPECT_EQ(step.destination, play.At(2, 1));
    EXPECT_EQ(play.TipAt(1), Point2D(2, 1));
    EXPECT_EQ(play.At(3, 1)->LastTipID(), 0);
    EXPECT_FALSE(play.rules.CanPlayerMove(1, Point2D::E));  // (3, 1) is taken
}

TEST(GameplayModel, ChainUndoCountsTeleportsWithTheStepAfterThem) {
    // Steps m0: a -> T(1) landing on T(3); m1: (3) -> (4); m2: (4) -> (5).
    struct Case {
        int clickX;
        int tipEndsAtX;
        size_t events;
    };
    // Clicking 4 undoes only m2. Clicking 3 undoes m2 and m1, which would leave the tip on the
    // twin, so m0 follows and it ends at 0. Clicking 1 or 0 needs all three steps anyway.
    const Case cases[] = {{4, 4, 1}, {3, 0, 3}, {1, 0, 3}, {0, 0, 3}};
    for (const Case& c : cases) {
        // A chain undo changes the board, so each case plays the three steps again on a new one.
        Play play({"aT#T..A"});
        play.Steps(0, "EEE");
        ASSERT_TRUE(play.rules.CanChainUndo(play.Id(c.clickX, 0))) << c.clickX;
        const auto events = play.rules.HandleChainUndo(play.Id(c.clickX, 0));
        EXPECT_EQ(events.size(), c.events) << c.clickX;
        EXPECT_EQ(play.TipAt(0), Point2D(c.tipEndsAtX, 0)) << c.clickX;
        EXPECT_EQ(play.rules.moves().Find(0)->size(), c.tipEndsAtX == 4 ? 2u : 0u) << c.clickX;
    }
}

// From x = 5 back to 2 takes three undos: 5 to 4, 4 to 3 and 3 to 2. The clicked tile itself stays
// filled, with the tip on it.
TEST(GameplayModel, ChainUndoCutsAPathBackToTheClickedTile) {
    Play play({"a.....A"});
    play.Steps(0, "EEEEE");
    const auto events = play.rules.HandleChainUndo(play.Id(2, 0));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].source, play.At(5, 0));  // newest first
    EXPECT_EQ(events[2].destination, play.At(2, 0));
    EXPECT_EQ(play.TipAt(0), Point2D(2, 0));
    EXPECT_EQ(play.FilledIds(), (std::vector<int>{play.Id(0, 0), play.Id(1, 0), play.Id(2, 0)}));
}

TEST(GameplayModel, ChainUndoRefusesTilesWithoutACuttablePath) {
    Play play({"a..#A"});
    play.Step(0, 'E');
    EXPECT_FALSE(play.rules.CanChainUndo(play.Id(1, 0)));  // the tip stands on it
    EXPECT_FALSE(play.rules.CanChainUndo(play.Id(2, 0)));  // empty
    EXPECT_FALSE(play.rules.CanChainUndo(play.Id(3, 0)));  // a hole: no tile has that id
    EXPECT_TRUE(play.rules.CanChainUndo(play.Id(0, 0)));
    // Asking for a chain undo that CanChainUndo refuses is harmless: the result is empty and no
    // exception is thrown.
    EXPECT_TRUE(play.rules.HandleChainUndo(play.Id(2, 0)).empty());
}

// The order of the two walks matters. Colour 2 crosses (1, 2) second, so the tile's last tip is 1
// and the click cuts that path; the other way round it would cut tip 0's.
TEST(GameplayModel, ChainUndoOnAMultilayerTileCutsItsLastPath) {
    Play play({"#b##", "aM.A", "#.##", "#B##"});
    play.Steps(0, "EE");  // colour 1 through the multilayer to (2, 2)
    play.Steps(1, "SS");  // colour 2 through it to (1, 1)
    ASSERT_EQ(play.At(1, 2)->LastTipID(), 1);
    const auto events = play.rules.HandleChainUndo(play.Id(1, 2));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(play.TipAt(1), Point2D(1, 2));
    EXPECT_EQ(play.TipAt(0), Point2D(2, 2));  // the other path is untouched
    // Only the step from (1, 2) to (1, 1) was undone. Tip 1's step onto the multilayer tile still
    // stands, so the tile keeps it as its last tip.
    EXPECT_EQ(play.At(1, 2)->LastTipID(), 1);
}

TEST(GameplayModel, UndoInfoPreviewsWithoutChanging) {
    Play play({"a..A"});
    EXPECT_FALSE(play.rules.GetUndoInfo(0).has_value());
    EXPECT_TRUE(play.rules.HandlePlayerUndo(0).empty());
    play.Step(0, 'E');
    const auto info = play.rules.GetUndoInfo(0);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->source, play.At(1, 0));
    EXPECT_EQ(info->destination, play.At(0, 0));
    // A preview carries no direction, unlike the event of a real undo, which has the reversed one.
    // Code that needs the direction cannot take it from here.
    EXPECT_EQ(info->direction, Point2D::zero);
    EXPECT_EQ(play.TipAt(0), Point2D(1, 0));
    EXPECT_EQ(play.At(1, 0)->value, 1);
}

// The board is a single tile, so every direction leads to no tile, and tip 5 does not exist. Both
// calls must throw before anything is recorded, which the empty history confirms.
TEST(GameplayModel, ImpossibleStepsAreRefusedLoudly) {
    Play play({"a"});
    EXPECT_THROW(play.rules.HandlePlayerMove(0, Point2D::E), std::invalid_argument);
    EXPECT_THROW(play.rules.HandlePlayerMove(5, Point2D::E), std::invalid_argument);
    EXPECT_TRUE(play.rules.moves().Find(0)->empty());
}

}  // namespace
