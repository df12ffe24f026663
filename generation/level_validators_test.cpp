/*
 * Tests each level check alone on small hand-made boards, then the running order of the whole set.
 * The Board helper builds a level through chained calls: tiles and tips go in first, then the
 * moves of the solution, because recording a move reads the ids of tiles already placed. Among the
 * checks only a failed replay logs, so the captured log also tells whether a run got as far as the
 * replay.
 */
#include "generation/level_validators.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <typeinfo>

#include "core/log_capture.h"
#include "core/tile_factory.h"

namespace {

using VarnFramework::Utils::Math::Point2D;

// A hand-made board: tiles are added one by one; Tip also adds its source.
class Board {
  public:
    explicit Board(Point2D size) : level(std::make_unique<LevelModel>(size)) {}

    // Each tile takes the next id in order of adding, and returning the board itself lets calls be
    // chained.
    Board& Tile(TileType kind, Point2D position, int parameter1 = 0) {
        level->AddTile(TileFactory::CreateTileModel(kind, nextID++, position, parameter1, 0));
        return *this;
    }
    // Both corners are included: {0, 0} to {1, 1} adds four tiles, and equal corners add one.
    Board& Plain(Point2D from, Point2D to) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                Tile(TileType::Standard, {x, y});
        return *this;
    }
    // The source's parameter and the tip's value are both id + 1, so tip 0 belongs to the
    // destination whose parameter1 is 1.
    Board& Tip(int id, Point2D position) {
        Tile(TileType::Source, position, id + 1);
        auto tip = std::make_unique<TipModel>();
        tip->id = id;
        tip->value = id + 1;
        tip->position = position;
        level->AddTip(std::move(tip));
        return *this;
    }
    // Only records a hint; the tip stays where it is, so the caller advances `from` by hand along
    // the path. Both cells must already hold a tile, since their ids are read without a null test.
    Board& Move(int tipID, Point2D from, Point2D direction) {
        SerializedGameplayEventData move;
        move.tipID = tipID;
        move.sourceID = level->GetTile(from)->id;
        move.direction = direction;
        move.destinationID = level->GetTile(from + direction)->id;
        level->AddHint(move);
        return *this;
    }

    std::unique_ptr<LevelModel> level;
    int nextID = 0;
};

// Tip 0 at (0, 0) walks north two tiles to its destination at (0, 2); column 1 is plain.
Board Corridor() {
    Board board({2, 3});
    // Column 1 takes no part in the solution, but it puts a tile at {1, 2}, which the replay test
    // needs to record its illegal step east.
    board.Tip(0, {0, 0})
        .Tile(TileType::Standard, {0, 1})
        .Tile(TileType::Destination, {0, 2}, 1)
        .Plain({1, 0}, {1, 2});
    // The second move starts at {0, 1}, where the first one ends.
    board.Move(0, {0, 0}, Point2D::N).Move(0, {0, 1}, Point2D::N);
    return board;
}

TEST(LevelValidators, NoSeedIsBanned) {
    NotBannedSeedValidator validator;
    const Board board = Corridor();
    for (int seed : {0, -1, 1, INT_MIN, INT_MAX})
        EXPECT_TRUE(validator.Validate(*board.level, seed)) << seed;
}

TEST(LevelValidators, DimensionsCountOnlyTheAreaHoldingTiles) {
    struct Case {
        Point2D from, to;
        bool passes;
    };
    // On a 10 x 10 board: 5 columns by 4 rows is wider than tall; 4 by 4 is fine.
    const Case cases[] = {{{2, 3}, {6, 6}, false}, {{2, 3}, {5, 6}, true}, {{0, 0}, {0, 9}, true}};
    for (const Case& c : cases) {
        Board board({10, 10});
        // The first block starts away from the origin on purpose of the measure: counted from {0,
        // 0} to its far corner it would be 7 by 7 and pass, while its real 5 by 4 must fail.
        board.Plain(c.from, c.to);
        EXPECT_EQ(LevelDimensionsValidator().Validate(*board.level, 0), c.passes)
            << c.from << " " << c.to;
    }
}

TEST(LevelValidators, MultilayerTilesMustNotTouch) {
    // {1, 1} and {1, 2} share an edge; {1, 1} and {2, 2} below share only a corner, which is
    // allowed.
    Board sideBySide({3, 3});
    sideBySide.Tile(TileType::Multilayer, {1, 1}).Tile(TileType::Multilayer, {1, 2});
    EXPECT_FALSE(MultilayerValidator().Validate(*sideBySide.level, 0));
    Board diagonal({3, 3});
    diagonal.Tile(TileType::Multilayer, {1, 1}).Tile(TileType::Multilayer, {2, 2});
    EXPECT_TRUE(MultilayerValidator().Validate(*diagonal.level, 0));
}

TEST(LevelValidators, EmptyCellsMustStayBelowTheLimit) {
    Board twoEmpty({2, 2});
    twoEmpty.Plain({0, 0}, {0, 1});
    Board threeEmpty({2, 2});
    threeEmpty.Plain({0, 0}, {0, 0});
    Board full({2, 2});
    full.Plain({0, 0}, {1, 1});
    // Of four cells, the boards leave two, three and none empty. A limit of 3 accepts two and
    // refuses three; a limit of 0 refuses even the full board, because 0 < 0 is false.
    EXPECT_TRUE(EmptyTilesValidator(3).Validate(*twoEmpty.level, 0));
    EXPECT_FALSE(EmptyTilesValidator(3).Validate(*threeEmpty.level, 0));
    EXPECT_TRUE(EmptyTilesValidator(1).Validate(*full.level, 0));
    EXPECT_FALSE(EmptyTilesValidator(0).Validate(*full.level, 0));
}

TEST(LevelValidators, StarCountMustMatchExactly) {
    Board board({1, 3});
    board.Tile(TileType::Star, {0, 0})
        .Tile(TileType::Star, {0, 1})
        .Tile(TileType::Standard, {0, 2});
    EXPECT_TRUE(StarNumberValidator(2).Validate(*board.level, 0));
    // Two stars are refused both when one is wanted and when three are, so a surplus counts as
    // much as a shortage.
    EXPECT_FALSE(StarNumberValidator(1).Validate(*board.level, 0));
    EXPECT_FALSE(StarNumberValidator(3).Validate(*board.level, 0));
}

TEST(LevelValidators, PathsMustReachTheLeastColourCount) {
    Board two({2, 2});
    // No destinations are placed: this check counts tips and does not ask whether their paths can
    // be finished.
    two.Tip(0, {0, 0}).Tip(1, {1, 0}).Plain({0, 1}, {1, 1});
    EXPECT_TRUE(ColorCountValidator(2).Validate(*two.level, 0));
    EXPECT_TRUE(ColorCountValidator(1).Validate(*two.level, 0));
    EXPECT_FALSE(ColorCountValidator(3).Validate(*two.level, 0));
}

TEST(LevelValidators, NoTipStartsBesideItsOwnDestination) {
    Board own({3, 1});
    own.Tip(0, {0, 0}).Tile(TileType::Destination, {1, 0}, 1).Tile(TileType::Standard, {2, 0});
    EXPECT_FALSE(SourceNearDestinationValidator().Validate(*own.level, 0));
    Board other({3, 1});
    // The same layout as before except for the destination's parameter, 2 instead of the tip's
    // value of 1, so the colour alone changes the answer.
    other.Tip(0, {0, 0}).Tile(TileType::Destination, {1, 0}, 2).Tile(TileType::Standard, {2, 0});
    EXPECT_TRUE(SourceNearDestinationValidator().Validate(*other.level, 0));
}

TEST(LevelValidators, ReplayOfTheSolutionMustWin) {
    LogCapture log;
    const Board winnable = Corridor();
    // One validator serves all three replays, which also shows that an earlier replay does not
    // leak into the next.
    LevelWinnableValidator validator;
    EXPECT_TRUE(validator.Validate(*winnable.level, 0));
    EXPECT_TRUE(log.Lines().empty());
    // The replay plays a copy: the level handed in stays unfilled.
    EXPECT_FALSE(winnable.level->GetTile(Point2D{0, 2})->IsFilled());

    Board shortOfTheGoal({2, 3});
    shortOfTheGoal.Tip(0, {0, 0})
        .Tile(TileType::Standard, {0, 1})
        .Tile(TileType::Destination, {0, 2}, 1)
        .Plain({1, 0}, {1, 2});
    // This one step is legal but leaves the tip at {0, 1}, so the refusal comes from the victory
    // check and not from the rules.
    shortOfTheGoal.Move(0, {0, 0}, Point2D::N);
    EXPECT_FALSE(validator.Validate(*shortOfTheGoal.level, 0));

    // A recorded step the rules forbid (on past the destination) is refused rather than applied.
    Board illegal = Corridor();
    // The corridor's own two moves win, as shown above, so only this added third step can cause
    // the refusal.
    illegal.Move(0, {0, 2}, Point2D::E);
    EXPECT_FALSE(validator.Validate(*illegal.level, 0));
    // One line for each of the two refused replays; the winning one adds none.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(LogLine(LogLevel::Error, "MAP NOT WINNABLE!"),
                                                  LogLine(LogLevel::Error, "MAP NOT WINNABLE!")));
}

TEST(LevelValidators, RunInOrderAndStopAtTheFirstRefusal) {
    LevelGeneratorParameters parameters;
    // Far above the number of cells on these boards, so the empty-cell check cannot be the one
    // that refuses.
    parameters.maxEmptyTiles = 100;
    const LevelValidators validators = MakeLevelValidators(parameters);
    const std::vector<const std::type_info*> order = {&typeid(NotBannedSeedValidator),
                                                      &typeid(LevelDimensionsValidator),
                                                      &typeid(MultilayerValidator),
                                                      &typeid(EmptyTilesValidator),
                                                      &typeid(StarNumberValidator),
                                                      &typeid(ColorCountValidator),
                                                      &typeid(SourceNearDestinationValidator),
                                                      &typeid(LevelWinnableValidator)};
    // The sizes must agree before the loop indexes both vectors. There, typeid of the dereferenced
    // pointer gives the concrete check, because the base class has virtual methods.
    ASSERT_EQ(validators.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(typeid(*validators[i]), *order[i]) << i;

    // Wider than tall and not winnable: the dimension check refuses first, so the replay never
    // runs and nothing is logged.
    Board wide({3, 1});
    wide.Tip(0, {0, 0}).Tile(TileType::Standard, {1, 0}).Tile(TileType::Destination, {2, 0}, 1);
    LogCapture log;
    EXPECT_FALSE(RunLevelValidators(validators, *wide.level, 0));
    EXPECT_TRUE(log.Lines().empty());

    Board tall({1, 3});
    tall.Tip(0, {0, 0}).Tile(TileType::Standard, {0, 1}).Tile(TileType::Destination, {0, 2}, 1);
    // With no hints recorded, the replay makes no move and cannot win. Its single log line proves
    // that the seven earlier checks let the board through, which relies on the default star and
    // colour parameters accepting no stars and one tip.
    EXPECT_FALSE(RunLevelValidators(validators, *tall.level, 0));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
