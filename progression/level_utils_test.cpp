/*
 * Checks the names both ways, from ids to text and back, and that malformed text gives none.
 */
#include "progression/level_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelUtils, NamesCountFromOneAndTheStarPackShowsAStar) {
    EXPECT_EQ(LevelUtils::GetLevelName(0, 0), "1-1");
    EXPECT_EQ(LevelUtils::GetLevelName(2, 11), "3-12");
    EXPECT_EQ(LevelUtils::GetLevelName(666, 4), "★-5");
}

TEST(LevelUtils, ParsesWhatItWritesAndRefusesTheRest) {
    using Level = LevelUtils::Level;
    EXPECT_EQ(LevelUtils::ParseLevelName("1-1"), Level(0, 0));
    EXPECT_EQ(LevelUtils::ParseLevelName("3-12"), Level(2, 11));
    EXPECT_EQ(LevelUtils::ParseLevelName("★-3"), Level(666, 2));
    EXPECT_EQ(LevelUtils::ParseLevelName("star-3"), Level(666, 2));
    // "-1" has an empty pack text and "1-" an empty level text; "0-1", "1-0" and "★-0" fail
    // because names count from 1.
    for (const char* bad : {"", "1", "0-1", "1-0", "-1", "1-", "a-1", "1-2-3", "1-1x", "★-0"})
        EXPECT_EQ(LevelUtils::ParseLevelName(bad), std::nullopt) << bad;
}

}  // namespace
