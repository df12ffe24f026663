/*
 * Checks the set against std::set, whose ascending iteration yields the expected k-th member
 * directly. One test applies random inserts and erases and compares size, membership and every
 * rank after each change. The other reuses one set across resets of different sizes.
 */
#include "generation/ordered_cell_set.h"

#include <gtest/gtest.h>

#include <set>

#include "generation/random_source.h"

namespace {

// The k-th member must match the k-th element of a plain ordered set after every change, on
// sizes that are and are not powers of two.
TEST(OrderedCellSet, NthMatchesAnOrderedSetThroughRandomChanges) {
    for (int cellCount : {1, 2, 7, 8, 9, 64, 300}) {
        for (bool full : {false, true}) {
            OrderedCellSet cells;
            cells.Reset(cellCount, full);
            std::set<int> model;
            for (int c = 0; full && c < cellCount; ++c)
                model.insert(c);
            // Doubling the size and adding the flag gives each combination its own seed, so a
            // failing run repeats with the same changes.
            SeedRandom(cellCount * 2 + full);
            for (int change = 0; change < 4 * cellCount; ++change) {
                const int cell = RandomInt(0, cellCount);
                if (RandomInt(0, 2) == 0) {
                    cells.Insert(cell);
                    model.insert(cell);
                } else {
                    cells.Erase(cell);
                    model.erase(cell);
                }
                ASSERT_EQ(cells.Size(), static_cast<int>(model.size()));
                ASSERT_EQ(cells.Contains(cell), model.count(cell) == 1);
                int k = 0;
                for (int expected : model)
                    ASSERT_EQ(cells.Nth(k++), expected)
                        << cellCount << " cells, change " << change << ", k " << k - 1;
            }
        }
    }
}

TEST(OrderedCellSet, ResetForgetsTheOldBoard) {
    OrderedCellSet cells;
    cells.Reset(10, false);
    // Cell 9 is outside the 4-cell board that follows but a valid index again at 12, so a flag
    // surviving in reused storage would show there.
    cells.Insert(9);
    cells.Reset(4, true);
    EXPECT_EQ(cells.Size(), 4);
    EXPECT_EQ(cells.Nth(3), 3);
    cells.Reset(12, false);
    EXPECT_EQ(cells.Size(), 0);
    EXPECT_FALSE(cells.Contains(9));
}

}  // namespace
