/*
 * Checks the editor grid by clicking cells as a designer would, then reading back the cells or the
 * record made from them. Most boards come from a helper that turns lists of clicks into a grid, so
 * a cell's kind follows from how many clicks it got. The loading tests go the other way, from a
 * record into a grid and back again, once at the same size and once in a larger grid where the
 * cell ids differ. The value selection and the name rule are tested on their own, with explicit
 * times and names.
 */
#include "generation/level_editor_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/level_factory.h"
#include "core/level_record.h"
#include "core/test_boards.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// The position must lie inside the grid, since the pointer from Cell is not checked here.
TileType TypeAt(const EditorGrid& grid, Point2D p) {
    return grid.Cell(p)->type;
}

// Throws when the cell gave no tile, so a wrong position fails the test with a message instead of
// reading past the end. The reference points into `record`, which must outlive it.
const SerializedTileModel& TileAt(const SerializedLevelModel& record, Point2D p) {
    const auto found = std::ranges::find(record.serializedTiles, p, &SerializedTileModel::position);
    if (found == record.serializedTiles.end())
        throw std::logic_error("no tile there");
    return *found;
}

TEST(EditorClicks, LeftClicksRunThroughEveryKindButWarpAndBackToEmpty) {
    EditorGrid grid({5, 9});
    EditorCell& cell = *grid.Cell({2, 3});
    std::vector<TileType> seen;
    // Nine kinds without Warp make eight clicks for a full round, which ends on Empty where it
    // began.
    for (int i = 0; i < 8; ++i) {
        grid.Click(cell, EditorStep::Forward, 1);
        seen.push_back(cell.type);
    }
    EXPECT_EQ(seen,
              (std::vector<TileType>{TileType::Standard, TileType::Source, TileType::Destination,
                                     TileType::Multilayer, TileType::ForcedColor,
                                     TileType::Teleport, TileType::Star, TileType::Empty}));
}

TEST(EditorClicks, EachButtonStepsAsItShould) {
    struct Case {
        TileType from;
        EditorStep step;
        TileType to;
    };
    // Covers the wrap at both ends, the jump over Warp from either side, and a cell that already
    // is a Warp: it can be stepped away from, and Keep leaves it alone.
    const Case cases[] = {
        {TileType::Empty, EditorStep::Backward, TileType::Star},
        {TileType::Star, EditorStep::Backward, TileType::Teleport},
        {TileType::Star, EditorStep::Forward, TileType::Empty},
        {TileType::Teleport, EditorStep::Forward, TileType::Star},
        {TileType::Source, EditorStep::Backward, TileType::Standard},
        {TileType::Warp, EditorStep::Keep, TileType::Warp},
        {TileType::Destination, EditorStep::Keep, TileType::Destination},
        {TileType::Warp, EditorStep::Forward, TileType::Star},
        {TileType::Warp, EditorStep::Backward, TileType::Teleport},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepTileType(c.from, c.step), c.to)
            << TileTypeName(c.from) << " step " << static_cast<int>(c.step);
}

// One cell walks from Empty to Destination, with a different value at some clicks to show which
// click's value sticks. The 4 given on the Standard step must not be stored.
TEST(EditorClicks, ColouredKindsTakeTheValueAndOthersKeepTheirs) {
    EditorGrid grid({3, 3});
    EditorCell& cell = *grid.Cell({0, 0});
    grid.Click(cell, EditorStep::Forward, 4);  // Standard
    EXPECT_EQ(cell.parameter1, 0);
    grid.Click(cell, EditorStep::Forward, 4);  // Source
    EXPECT_EQ(cell.parameter1, 4);
    grid.Click(cell, EditorStep::Forward, 2);  // Destination
    EXPECT_EQ(cell.parameter1, 2);
    grid.Click(cell, EditorStep::Keep, 5);  // a middle click on a destination sets the value again
    EXPECT_EQ(cell.parameter1, 5);
}

// Each number is one forward click made with that value, so the list's length picks the kind: two
// clicks give a Source, three a Destination, six a Teleport and seven a Star. The colour is the
// value of the last click that landed on a coloured kind.
EditorGrid Drawn(Point2D size, const std::vector<std::pair<Point2D, std::vector<int>>>& clicks) {
    EditorGrid grid(size);
    for (const auto& [position, values] : clicks) {
        for (int value : values)
            grid.Click(*grid.Cell(position), EditorStep::Forward, value);
    }
    return grid;
}

// The board has a source at (0, 0), a destination at (1, 1) and teleports at (0, 2) and (2, 2).
// The clicks leave 1 in the teleports from the coloured kinds they passed through, so the test
// also shows that this number is replaced by the twin's id.
TEST(EditorToRecord, TeleportsNameEachOther) {
    EditorGrid grid = Drawn({3, 3}, {{{0, 0}, {1, 1}},
                                     {{2, 2}, {1, 1, 1, 1, 1, 1}},
                                     {{0, 2}, {1, 1, 1, 1, 1, 1}},
                                     {{1, 1}, {1, 1, 1}}});
    const SerializedLevelModel record = grid.CreateLevel();
    // On a grid 3 high these are 0 * 3 + 2 = 2 and 2 * 3 + 2 = 8.
    const int first = grid.Cell({0, 2})->id, second = grid.Cell({2, 2})->id;
    EXPECT_EQ(TileAt(record, {0, 2}).parameter1, second);
    EXPECT_EQ(TileAt(record, {2, 2}).parameter1, first);
    ASSERT_EQ(record.serializedTips.size(), 1u);
    EXPECT_EQ(record.serializedTips[0].position, (Point2D{0, 0}));
    EXPECT_EQ(record.serializedTips[0].value, 1);
    EXPECT_EQ(record.serializedTiles.size(), 4u) << "empty cells give no tile";
}

TEST(EditorToRecord, OneOrThreeTeleportsAreRefusedWithTheDesignersMessage) {
    // Six forward clicks take an empty cell to Teleport.
    const std::vector<int> teleport(6, 1);
    EditorGrid one = Drawn({3, 3}, {{{0, 0}, teleport}});
    EditorGrid three = Drawn({3, 3}, {{{0, 0}, teleport}, {{1, 0}, teleport}, {{2, 0}, teleport}});
    // The inner catch checks the text and throws again, so that EXPECT_THROW still sees the type.
    // Without the rethrow the macro would report that nothing was thrown.
    EXPECT_THROW(
        {
            try {
                (void)one.CreateLevel();
            } catch (const EditorGridError& e) {
                EXPECT_STREQ(e.what(), "There cannot be 1 teleport! (only 0 or 2)");
                throw;
            }
        },
        EditorGridError);
    EXPECT_THROW(
        {
            try {
                (void)three.CreateLevel();
            } catch (const EditorGridError& e) {
                EXPECT_STREQ(e.what(), "There cannot be more than 2 teleports! (only 0 or 2)");
                throw;
            }
        },
        EditorGridError);
    // CreateLevel is const and throws before it returns a record, so the drawn teleports are still
    // there.
    EXPECT_EQ(TypeAt(three, {1, 0}), TileType::Teleport) << "the grid stays as it was";
}

// In {9, 3} the 9 falls on the Standard step and is not stored; the 3 falls on Source and becomes
// the colour. The seven-click cells end as Stars.
TEST(EditorToRecord, StarsAreCountedAndTipsNumberedInCellOrder) {
    EditorGrid grid = Drawn({3, 2}, {{{2, 0}, {9, 3}},
                                     {{0, 1}, {9, 5}},
                                     {{1, 0}, {9, 9, 9, 9, 9, 9, 9}},
                                     {{1, 1}, {9, 9, 9, 9, 9, 9, 9}}});
    const SerializedLevelModel record = grid.CreateLevel();
    EXPECT_EQ(record.stars, 2);
    ASSERT_EQ(record.serializedTips.size(), 2u);
    // Cells run x outer: (0, 1) comes before (2, 0).
    EXPECT_EQ(record.serializedTips[0].id, 0);
    // The source at (0, 1) was clicked second but has cell id 1, against 4 for (2, 0) on a grid 2
    // high, so it gets the first tip.
    EXPECT_EQ(record.serializedTips[0].value, 5);
    EXPECT_EQ(record.serializedTips[1].id, 1);
    EXPECT_EQ(record.serializedTips[1].position, (Point2D{2, 0}));
}

TEST(EditorFromRecord, AWiderRecordIsASizeMismatchAndLeavesTheGridEmpty) {
    // The clicked cell gives the grid something to lose; on an empty grid the last check would
    // prove nothing.
    EditorGrid grid = Drawn({5, 9}, {{{0, 0}, {1}}});
    SerializedLevelModel wide;
    wide.size = {6, 9};
    // The tile lies in the column the grid lacks; its id is 5 * 9 + 0 = 45. The record's width
    // already stops the load before this tile is looked at.
    wide.serializedTiles.push_back({.position = {5, 0}, .id = 45, .tileType = TileType::Standard});
    try {
        grid.LoadLevel(wide);
        FAIL() << "a 6 x 9 record went into a 5 x 9 grid";
    } catch (const EditorGridError& e) {
        EXPECT_STREQ(e.what(), "SIZE MISMATCH!");
    }
    EXPECT_TRUE(std::ranges::all_of(grid.cells(),
                                    [](const EditorCell& c) { return c.type == TileType::Empty; }));
}

// Every kind, a teleport pair and a warp pair: the grid a record fills gives the record back,
// and in a larger grid (other cell ids) a record the rules accept, with the same tiles in place.
TEST(EditorFromRecord, GridRecordGridRoundTrip) {
    const auto level = BoardFromPicture({"a.T>", "M*#T", "<1.A"});
    const SerializedLevelModel original = LevelFactory::SerializeLevelModel(*level);

    EditorGrid same(original.size);
    same.LoadLevel(original);
    // The lists are compared whole, so ids and order must come back as well as kinds and numbers.
    SerializedLevelModel back = same.CreateLevel();
    EXPECT_EQ(back.serializedTiles, original.serializedTiles);
    EXPECT_EQ(back.serializedTips, original.serializedTips);

    // Here a cell's id is x * 5 + y, so (2, 1) has id 11. Partner ids copied straight from a board
    // of another height would point at the wrong cells.
    EditorGrid larger({6, 5});
    larger.LoadLevel(original);
    const SerializedLevelModel moved = larger.CreateLevel();
    EXPECT_NO_THROW(ValidateLevelRecord(moved));
    ASSERT_EQ(moved.serializedTiles.size(), original.serializedTiles.size());
    for (const SerializedTileModel& tile : original.serializedTiles) {
        const SerializedTileModel& copy = TileAt(moved, tile.position);
        EXPECT_EQ(copy.tileType, tile.tileType) << tile.position;
        if (tile.tileType == TileType::Warp || tile.tileType == TileType::Teleport) {
            // Ids cannot be compared across the two boards. The original partner is found by its
            // old id, and its position then gives the id expected in the larger grid.
            const auto partner = std::ranges::find(original.serializedTiles, tile.parameter1,
                                                   &SerializedTileModel::id);
            EXPECT_EQ(copy.parameter1, larger.Cell(partner->position)->id) << tile.position;
            EXPECT_EQ(copy.parameter2, tile.parameter2) << tile.position;
        } else {
            EXPECT_EQ(copy.parameter1, tile.parameter1) << tile.position;
        }
    }
}

// The source tile leaves parameter1 at 0 and only its tip says 3. After loading, the cell holds
// the 3, so the record made from the grid gives it to the new tip too.
TEST(EditorFromRecord, AGeneratedSourceOfColourZeroTakesItsTipsColour) {
    SerializedLevelModel generated;
    generated.size = {2, 1};
    generated.serializedTiles = {
        {.position = {0, 0}, .id = 0, .tileType = TileType::Source},
        {.position = {1, 0}, .id = 1, .tileType = TileType::Destination, .parameter1 = 3}};
    generated.serializedTips = {{.id = 0, .position = {0, 0}, .value = 3}};
    EditorGrid grid({2, 1});
    grid.LoadLevel(generated);
    EXPECT_EQ(grid.Cell({0, 0})->parameter1, 3);
    const SerializedLevelModel record = grid.CreateLevel();
    EXPECT_EQ(record.serializedTips[0].value, 3);
    EXPECT_NO_THROW(ValidateLevelRecord(record));
}

// The times are chosen around the 0.3 s guard: 10.3 is just far enough from 10.0, while 10.5 is
// only 0.2 after 10.3. The step at 10.7 is measured from 10.3, as the refused one does not restart
// the guard.
TEST(EditorValue, KeysAndWheelWithTheGuard) {
    EditorValueSelection selection;
    EXPECT_EQ(selection.value, 1);
    EXPECT_TRUE(selection.Update(10.0, 3, 0));
    EXPECT_EQ(selection.value, 3);
    EXPECT_TRUE(selection.Update(10.3, std::nullopt, -1));  // a notch down
    EXPECT_EQ(selection.value, 4);
    EXPECT_FALSE(selection.Update(10.5, std::nullopt, -1)) << "within 0.3 s of the last change";
    EXPECT_EQ(selection.value, 4);
    EXPECT_TRUE(selection.Update(10.7, std::nullopt, -1));
    EXPECT_TRUE(selection.Update(11.1, std::nullopt, -1));
    EXPECT_EQ(selection.value, 1) << "past 5 it wraps to 1";
    // A turn of 2 moves the value by one step only, from 1 round to 5; two steps would have given
    // 4.
    EXPECT_TRUE(selection.Update(11.5, std::nullopt, 2));  // notches up
    EXPECT_EQ(selection.value, 5) << "below 1 it wraps to 5";
    // At 12.0 the guard has run out since 11.5, so both refusals come from the input itself: a key
    // outside 1 to 5, and no input at all.
    EXPECT_FALSE(selection.Update(12.0, 7, 0)) << "7 is no value key";
    EXPECT_FALSE(selection.Update(12.0, std::nullopt, 0));
    EXPECT_EQ(selection.value, 5);
}

TEST(EditorNames, OnlyPlainFileNamesAreTaken) {
    for (const char* good : {"a", "level-12", "Cross_3", "250101-1200"})
        EXPECT_NO_THROW(CheckLevelName(good)) << good;
    // Covers the empty name, path parts, a space, dots at the front and in the middle, and a name
    // of 65 characters, one over the limit.
    for (const std::string& bad :
         {std::string(""), std::string("../x"), std::string("a/b"), std::string("a b"),
          std::string(".hidden"), std::string("x.json"), std::string(65, 'a')}) {
        // Caught by hand because the message is checked too; a name that gets through is reported
        // and the loop goes on to the next.
        try {
            CheckLevelName(bad);
            ADD_FAILURE() << "'" << bad << "' was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr("letters, digits, '-' and '_'")) << bad;
        }
    }
}

}  // namespace
