/*
 * Checks the board's bookkeeping and lookups on small hand-made grids: what is refused, in which
 * order things come back, and what a clone carries over. Each test builds its own level, so none
 * depends on another. Several start from SparseLevel, and their expected ids, counts and boxes
 * follow from its layout, so a change to that helper means working those numbers out again.
 */
#include "core/level_model.h"

#include <gtest/gtest.h>

#include "core/tile_factory.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

std::unique_ptr<TileModel> Tile(TileType kind, int id, Point2D position, int p1 = 0, int p2 = 0) {
    return TileFactory::CreateTileModel(kind, id, position, p1, p2);
}

std::unique_ptr<TipModel> Tip(int id, Point2D position, int value) {
    return std::make_unique<TipModel>(TipModel{id, position, value});
}

// A 5 x 5 grid with tiles in columns 2-4, rows 1-2, and a lone tile at (0, 4).
std::unique_ptr<LevelModel> SparseLevel() {
    auto level = std::make_unique<LevelModel>(Point2D{5, 5});
    // Ids run up each column in turn: (2, 1) gets 10, (2, 2) gets 11, (3, 1) gets 12, and so on to
    // 15 at (4, 2).
    int id = 10;
    for (int x = 2; x <= 4; ++x)
        for (int y = 1; y <= 2; ++y)
            level->AddTile(Tile(TileType::Standard, id++, {x, y}));
    return level;
}

TEST(LevelModel, AddTileFilesKindsAndRefusesOccupiedCells) {
    LevelModel level({3, 3});
    level.AddTile(Tile(TileType::Star, 1, {0, 0}));
    level.AddTile(Tile(TileType::Source, 2, {1, 0}, 1));
    level.AddTile(Tile(TileType::Destination, 3, {2, 0}, 1));
    level.AddTile(Tile(TileType::Source, 4, {0, 1}, 2));
    level.AddTile(Tile(TileType::Standard, 5, {1, 1}));
    EXPECT_EQ(level.starTiles, (std::vector<TileModel*>{level.GetTile(1)}));
    // Source 2 stands at (1, 0) and source 4 at (0, 1), so a grid scan would meet 4 first.
    // Expecting 2 before 4 pins the order of adding.
    EXPECT_EQ(level.sourceTiles, (std::vector<TileModel*>{level.GetTile(2), level.GetTile(4)}));
    EXPECT_EQ(level.destinationTiles, (std::vector<TileModel*>{level.GetTile(3)}));

    try {
        level.AddTile(Tile(TileType::Standard, 6, {1, 1}));
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Already occupied!");
    }
    // Column 3 is the first one off a grid three wide. std::out_of_range is a logic_error, so the
    // runtime_error handler above would not have caught it.
    EXPECT_THROW(level.AddTile(Tile(TileType::Standard, 6, {3, 0})), std::out_of_range);
    // The refused tile 6 must not have displaced the one already in the cell.
    EXPECT_EQ(level.GetTile(Point2D{1, 1})->id, 5);
}

TEST(LevelModel, TipsKeepInsertionOrderAndUniqueIds) {
    LevelModel level({3, 3});
    level.AddTip(Tip(7, {0, 0}, 1));
    level.AddTip(Tip(2, {1, 0}, 2));
    try {
        level.AddTip(Tip(7, {2, 2}, 3));
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Already existent!");
    }
    std::vector<int> order;
    for (const auto& [id, tip] : level.tips)
        order.push_back(id);
    // Id 7 went in before 2, so a map sorted by id would fail here.
    EXPECT_EQ(order, (std::vector<int>{7, 2}));
    // Value 1 belongs to the first tip 7; the refused one carried 3.
    EXPECT_EQ(level.GetTip(7)->value, 1);
    EXPECT_EQ(level.GetTip(3), nullptr);
}

TEST(LevelModel, HintsGroupByTipInListOrder) {
    LevelModel level({3, 3});
    // The two steps of tip 2 enclose one of tip 1, so grouping has to join steps that were not
    // added side by side. The board has no tips or tiles, because AddHint looks for neither.
    level.AddHint({2, 0, Point2D::N, 1, -1, 1});
    level.AddHint({1, 5, Point2D::E, 6, -1, 1});
    level.AddHint({2, 1, Point2D::N, 2, -1, 1});
    ASSERT_EQ(level.hints.size(), 2u);
    EXPECT_EQ(level.hints.begin()->first, 2);
    EXPECT_EQ(level.hints[2].size(), 2u);
    EXPECT_EQ(level.hints[2][1].destinationID, 2);
    EXPECT_EQ(level.hints[1][0].sourceID, 5);
}

TEST(LevelModel, LookupsByIdAndPosition) {
    auto level = SparseLevel();
    level->AddTile(Tile(TileType::Star, 10, {0, 4}));  // a second id 10: the scan finds x = 0 first
    EXPECT_EQ(level->GetTile(10)->position, Point2D(0, 4));
    EXPECT_EQ(level->GetTile(99), nullptr);
    EXPECT_EQ(level->GetTile(1, 1), nullptr);            // a hole
    EXPECT_EQ(level->GetTile(Point2D{-1, 0}), nullptr);  // off the grid
    EXPECT_EQ(level->GetTile(Point2D{5, 0}), nullptr);
    // The added star reuses id 10, so the highest id is still the 15 that SparseLevel ends on.
    EXPECT_EQ(level->FindHighestTileID(), 15);
    EXPECT_EQ(LevelModel({2, 2}).FindHighestTileID(), -1);
}

TEST(LevelModel, PopTileTakesTheTileOutOfItsList) {
    auto level = SparseLevel();
    level->AddTile(Tile(TileType::Star, 30, {0, 0}));
    // The second star shows that popping the first removes one entry and does not clear the list.
    level->AddTile(Tile(TileType::Star, 31, {0, 1}));
    auto popped = level->PopTile(30);
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->id, 30);
    EXPECT_EQ(level->GetTile(0, 0), nullptr);
    EXPECT_EQ(level->starTiles, (std::vector<TileModel*>{level->GetTile(31)}));
    EXPECT_EQ(level->PopTile(0, 0), nullptr);  // a hole
    EXPECT_EQ(level->PopTile(30), nullptr);    // no such id any more
    EXPECT_EQ(level->PopTile(Point2D{9, 9}), nullptr);
}

// Copies the positions into a vector, which brings the equality that EXPECT_EQ needs.
std::vector<Point2D> Listed(const AdjacentPositions& positions) {
    return {positions.begin(), positions.end()};
}

TEST(LevelModel, PositionsAndDirections) {
    LevelModel level({5, 5});
    // From the corner, S and W leave the grid. What remains is N, then E; N adds one to y.
    EXPECT_EQ(Listed(level.GetAdjacentPositions({0, 0})), (std::vector<Point2D>{{0, 1}, {1, 0}}));
    AdjacentPositions middle = level.GetAdjacentPositions({2, 2});
    EXPECT_EQ(Listed(middle), (std::vector<Point2D>{{2, 3}, {3, 2}, {2, 1}, {1, 2}}));
    middle.Remove({3, 2});
    middle.Remove({9, 9});  // not among them: nothing changes
    EXPECT_EQ(Listed(middle), (std::vector<Point2D>{{2, 3}, {2, 1}, {1, 2}}));
    EXPECT_EQ(level.GetPositionByPositionAndConnection({4, 4}, Point2D::E), Point2D::minusOne);
    EXPECT_EQ(level.GetPositionByPositionAndConnection({3, 4}, Point2D::E), Point2D(4, 4));
    EXPECT_EQ(LevelModel::GetConnectionBySourceAndDestination({1, 1}, {1, 2}), Point2D::N);
    for (Point2D d : {Point2D::N, Point2D::E, Point2D::S, Point2D::W})
        EXPECT_TRUE(LevelModel::ValidateDirection(d));
    // The absolute coordinates must sum to exactly 1; these give 2, 0 and 2.
    for (Point2D d : {Point2D(1, 1), Point2D(0, 0), Point2D(0, 2)})
        EXPECT_FALSE(LevelModel::ValidateDirection(d));
    EXPECT_FALSE(level.ValidatePosition({5, 0}));
    EXPECT_TRUE(level.ValidatePosition({4, 4}));
}

TEST(LevelModel, ContentBoxAndEmptyCells) {
    auto level = SparseLevel();
    const auto box = level->FindRealContentSizeAndShift();
    EXPECT_EQ(box.first(), Point2D(3, 2));
    EXPECT_EQ(box.second(), Point2D(2, 1));
    const auto empty = level->GetEmptyPositions();
    // 25 cells less the 6 tiles of SparseLevel.
    EXPECT_EQ(empty.size(), 19u);
    EXPECT_EQ(empty.front(), Point2D(0, 0));
    // Column 0 is all holes and takes indices 0 to 4, so index 5 opens column 1.
    EXPECT_EQ(empty[5], Point2D(1, 0));  // x outer, y inner
    const auto none = LevelModel({4, 4}).FindRealContentSizeAndShift();
    EXPECT_EQ(none.first(), Point2D::zero);
    EXPECT_EQ(none.second(), Point2D::zero);
}

TEST(LevelModel, FindTwoNearbyTilesPrefersTheHorizontalNeighbour) {
    LevelModel level({3, 3});
    EXPECT_FALSE(level.FindTwoNearbyTilesID().has_value());
    level.AddTile(Tile(TileType::Standard, 1, {0, 0}));
    level.AddTile(Tile(TileType::Standard, 2, {2, 2}));
    EXPECT_FALSE(level.FindTwoNearbyTilesID().has_value());
    level.AddTile(Tile(TileType::Standard, 3, {1, 1}));
    level.AddTile(Tile(TileType::Standard, 4, {1, 2}));  // vertical neighbour of 3
    // Tile 4 also has tile 2 as its horizontal neighbour, but the scan reaches 3 at (1, 1) before
    // 4 at (1, 2). The preference for horizontal applies within one tile's neighbours, not across
    // the board.
    EXPECT_EQ(level.FindTwoNearbyTilesID(), (LevelModel::Tuple<int, int>{3, 4}));
    level.AddTile(Tile(TileType::Standard, 5, {2, 1}));  // horizontal neighbour of 3
    EXPECT_EQ(level.FindTwoNearbyTilesID(), (LevelModel::Tuple<int, int>{3, 5}));
}

TEST(LevelModel, DeepCloneSharesNothingAndHoldsNoFill) {
    auto level = SparseLevel();
    level->AddTile(Tile(TileType::Source, 40, {0, 0}, 1));
    level->AddTip(Tip(0, {0, 0}, 1));
    level->AddHint({0, 40, Point2D::N, 41, -1, 2.5f});
    // Filled before cloning, so that the IsFilled check below can tell a copied fill from a
    // dropped one.
    level->GetTile(40)->Fill(1, 0);
    level->GetTip(0)->position = {2, 1};  // in play: the tip has moved on

    const auto copy = level->DeepClone();
    EXPECT_EQ(copy->size(), level->size());
    EXPECT_NE(copy->GetTip(0), level->GetTip(0));
    EXPECT_EQ(copy->GetTip(0)->position, Point2D(2, 1));
    EXPECT_EQ(copy->hints[0], level->hints[0]);
    EXPECT_EQ(copy->sourceTiles.size(), 1u);
    // Walks holes as well as tiles, so a tile missing from the copy or added to it fails the
    // ASSERT_EQ before anything is dereferenced.
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            const TileModel* original = level->GetTile(x, y);
            const TileModel* cloned = copy->GetTile(x, y);
            ASSERT_EQ(original == nullptr, cloned == nullptr);
            if (!cloned)
                continue;
            EXPECT_NE(original, cloned);
            EXPECT_EQ(cloned->id, original->id);
            EXPECT_FALSE(cloned->IsFilled());
        }
    }
}

TEST(LevelModel, NegativeSizeIsRefused) {
    // The sign has to be checked before the grid is sized: -1 converted to size_t would ask for an
    // enormous vector.
    EXPECT_THROW(LevelModel({-1, 3}), std::invalid_argument);
}

}  // namespace
