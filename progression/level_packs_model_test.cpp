/*
 * Plays the numbered-pack and star-pack models through a TestProgressWorld with a small made-up
 * catalogue, recording wins and then reading back what is unlocked, current and collected. Star
 * levels unlock by the stars of the numbered packs, so the star tests win numbered levels first.
 * The last two tests also look at the preference store: one steps the engine until the delayed
 * save is written, the other stores text before the model is first asked for.
 */
#include "progression/level_packs_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/log_capture.h"
#include "progression/star_pack_model.h"
#include "progression/test_progress_world.h"

namespace VarnFramework::LevelPacks {
namespace {

using Level = LevelPacksModel::Level;

// Three packs of 3, 2 and 4 levels, offering 1, 2 or 3 stars.
const TestCatalogue THREE_PACKS{.packs = {{1, 2, 3}, {3, 3}, {1, 1, 1, 1}},
                                .starsToUnlock = {0, 10, 25},
                                .starLevels = 4};

// Wins levels 0 to levels - 1 in order, which leaves no gap for the chain or the pack's count to
// stop at.
void WinAll(LevelPacksModel& model, int pack, int levels, int stars) {
    for (int l = 0; l < levels; ++l)
        model.SetLevelCompleted(pack, l, stars);
}

TEST(LevelPacksModel, AFreshPlayerHasOnlyTheFirstLevel) {
    TestProgressWorld world(THREE_PACKS);
    LevelPacksModel& model = world.Packs();
    EXPECT_TRUE(model.IsLevelUnlocked(0, 0));
    EXPECT_FALSE(model.IsLevelUnlocked(0, 1));
    EXPECT_FALSE(model.IsLevelUnlocked(1, 0));
    EXPECT_FALSE(model.IsLevelCompleted(0, 0));
    // Level (0, 0) is current without any stored progress.
    EXPECT_EQ(model.CurrentLevel(), std::optional(Level(0, 0)));
    EXPECT_EQ(model.NumCollectedStars(), 0);
    EXPECT_EQ(model.NumCompletedLevels(), 0);
}

TEST(LevelPacksModel, EachWinOpensTheNextLevelAndAPacksLastOpensTheNextPack) {
    TestProgressWorld world(THREE_PACKS);
    LevelPacksModel& model = world.Packs();
    struct Step {
        Level won;
        Level opened;
        Level current;  // where a new start resumes
    };
    // The rows build on each other in one model, so their order matters. Pack 0 has three levels,
    // so the third row, winning (0, 2), crosses into pack 1.
    const Step steps[] = {{{0, 0}, {0, 1}, {0, 1}},
                          {{0, 1}, {0, 2}, {0, 2}},
                          {{0, 2}, {1, 0}, {1, 0}},
                          {{1, 0}, {1, 1}, {1, 1}}};
    for (const Step& step : steps) {
        // Checked before the win, so that the check after it shows this very win opened the level.
        EXPECT_FALSE(model.IsLevelUnlocked(step.opened.first(), step.opened.second()));
        model.SetLevelCompleted(step.won.first(), step.won.second(), 1);
        EXPECT_TRUE(model.IsLevelUnlocked(step.opened.first(), step.opened.second()))
            << step.opened.first() << "-" << step.opened.second();
        EXPECT_EQ(model.CurrentLevel(), std::optional(step.current));
    }
    EXPECT_FALSE(model.IsLevelUnlocked(1, 2)) << "past the pack's end";
    // Level (1, 1) is open but not won, and it is the one that opens pack 2.
    EXPECT_FALSE(model.IsLevelUnlocked(2, 0));
    EXPECT_EQ(model.NumCompletedLevels(0), 3);
    EXPECT_EQ(model.NumCompletedLevels(1), 1);
    // Three levels of pack 0 and one of pack 1.
    EXPECT_EQ(model.NumCompletedLevels(), 4);
}

TEST(LevelPacksModel, AReplayNeverLowersTheBestAndReportsTheGain) {
    TestProgressWorld world(THREE_PACKS);
    LevelPacksModel& model = world.Packs();
    int refreshes = 0;
    model.OnRefresh.Add([&](int pack, int level) {
        EXPECT_EQ(Level(pack, level), Level(0, 2));
        ++refreshes;
    });
    EXPECT_EQ(model.SetLevelCompleted(0, 2, 1), 2);  // from "not completed" (-1)
    // The best rises from 1 to 3.
    EXPECT_EQ(model.SetLevelCompleted(0, 2, 3), 2);
    // The best stays 3, so the gain is 0, yet listeners are still told: this is the third refresh
    // counted below.
    EXPECT_EQ(model.SetLevelCompleted(0, 2, 0), 0);
    EXPECT_EQ(model.NumCollectedStars(0, 2), 3);
    EXPECT_EQ(refreshes, 3);
    // Completed out of order: the pack's count stops at its first gap.
    EXPECT_EQ(model.NumCompletedLevels(0), 0);
    // Stars are summed past the gap, and the -1 of the uncompleted levels 0 and 1 takes nothing
    // away.
    EXPECT_EQ(model.NumCollectedStars(0), 3);
}

TEST(LevelPacksModel, NextLevelCrossesPacksAndEndsAfterTheLastLevel) {
    TestProgressWorld world(THREE_PACKS);
    LevelPacksModel& model = world.Packs();
    // No win is recorded in this test: NextLevel follows the catalogue's order here and gives
    // levels that are still locked.
    EXPECT_EQ(model.NextLevel(0, 0), std::optional(Level(0, 1)));
    EXPECT_EQ(model.NextLevel(0, 2), std::optional(Level(1, 0)));
    EXPECT_EQ(model.NextLevel(1, 1), std::optional(Level(2, 0)));
    EXPECT_EQ(model.NextLevel(2, 3), std::nullopt);
}

TEST(LevelPacksModel, AnEmptyPackIsSkippedByTheChainAndByNextLevel) {
    TestProgressWorld world({.packs = {{1, 1}, {}, {2}}, .starsToUnlock = {}, .starLevels = 0});
    LevelPacksModel& model = world.Packs();
    // Pack 1 has no levels, so the level after pack 0's last is the first of pack 2.
    EXPECT_EQ(model.NextLevel(0, 1), std::optional(Level(2, 0)));
    WinAll(model, 0, 2, 1);
    // The empty pack has no last level to complete, so the chain stops there.
    EXPECT_FALSE(model.IsLevelUnlocked(2, 0));
}

TEST(LevelPacksModel, AFinishedPackResumesOnTheNextAndTheFinishedGameOnItsLastLevel) {
    TestProgressWorld world(THREE_PACKS);
    LevelPacksModel& model = world.Packs();
    WinAll(model, 0, 3, 1);
    EXPECT_EQ(model.CurrentLevel(), std::optional(Level(1, 0)));
    WinAll(model, 1, 2, 1);
    WinAll(model, 2, 4, 1);
    EXPECT_EQ(model.CurrentPack(), 2);
    // Nothing uncompleted is left to resume on, so the answer stays at the last of pack 2's four
    // levels.
    EXPECT_EQ(model.CurrentLevel(), std::optional(Level(2, 3)));
}

TEST(StarPackModel, ThresholdsUnlockByNumberedPackStarsAndGiveTheSpan) {
    struct Case {
        int stars;  // collected in the numbered packs
        std::vector<bool> unlocked;
        int total, current;
    };
    // The total is the distance between the thresholds on either side of the player, the current
    // part what lies above the lower one: 12 stars give 25 - 10 = 15 and 12 - 10 = 2. Below 10
    // stars the span starts from 0.
    const Case cases[] = {
        {0, {true, false, false, false}, 10, 0},
        {9, {true, false, false, false}, 10, 9},
        {10, {true, true, false, false}, 15, 0},
        {12, {true, true, false, false}, 15, 2},
        {25, {true, true, true, false}, 0, 0},  // the fourth level has no threshold: never
    };
    // Each case gets a new world, so stars do not add up from one case to the next.
    for (const Case& c : cases) {
        // 9 levels of 3 stars: any count up to 27 can be collected.
        TestProgressWorld world({.packs = {std::vector<int>(9, 3)},
                                 .starsToUnlock = {0, 10, 25},
                                 .starLevels = 4});
        // Deals out three stars a level and the rest on the last one: 10 stars become 3, 3, 3 and
        // 1, and 25 just fit into the nine levels.
        for (int left = c.stars, l = 0; left > 0; ++l, left -= 3)
            world.Packs().SetLevelCompleted(0, l, std::min(left, 3));
        // An assertion rather than an expectation, because the checks below mean nothing with
        // another number of stars.
        ASSERT_EQ(world.Packs().NumCollectedStars(), c.stars);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(world.Packs().IsLevelUnlocked(StarPackData::ID, i), c.unlocked[i])
                << c.stars << " stars, star level " << i;
        EXPECT_EQ(world.StarPack().TotalStarsToNextLevel(), c.total) << c.stars << " stars";
        EXPECT_EQ(world.StarPack().CurrentStarsToNextLevel(), c.current) << c.stars << " stars";
    }
}

TEST(StarPackModel, TheCurrentStarLevelIsTheNewestUnplayedOne) {
    TestProgressWorld world({.packs = {std::vector<int>(4, 3)},
                             .starsToUnlock = {0, 10, 25},
                             .starLevels = 3});
    LevelPacksModel& model = world.Packs();
    // Star level 0 needs 0 stars, and level 1 is still locked at 10.
    EXPECT_EQ(model.CurrentLevel(StarPackData::ID), 0);
    WinAll(model, 0, 4, 3);  // 12 stars: star levels 0 and 1
    // Level 0 was never played, but its successor is open now, so it is passed over.
    EXPECT_EQ(model.CurrentLevel(StarPackData::ID), 1);
    // The 5 stars are not kept: a star level only records that it is completed.
    EXPECT_EQ(model.SetLevelCompleted(StarPackData::ID, 1, 5), 0);
    EXPECT_TRUE(model.IsLevelCompleted(StarPackData::ID, 1));
    EXPECT_EQ(model.NumCollectedStars(StarPackData::ID, 1), 0);
    // Level 0 has an open successor, level 1 is completed and level 2 waits for 25 stars, so none
    // qualifies.
    EXPECT_EQ(model.CurrentLevel(StarPackData::ID), -1);
    // Level 1 counts although level 0 before it is uncompleted, unlike in a numbered pack.
    EXPECT_EQ(model.NumCompletedLevels(StarPackData::ID), 1);
    // Star level 2 is locked: after star level 1 comes the numbered pack's current level.
    EXPECT_EQ(model.NextLevel(StarPackData::ID, 1), model.CurrentLevel());
    EXPECT_EQ(model.NextLevel(StarPackData::ID, 0), std::optional(Level(StarPackData::ID, 1)));
    EXPECT_EQ(model.NumCollectedStars(), 12) << "a star level gives no stars";
}

TEST(LevelPacksModel, ProgressIsStoredInItsOwnShapeASecondAfterAWin) {
    TestProgressWorld world({.packs = {{1, 3}}, .starsToUnlock = {0}, .starLevels = 1});
    world.Packs().SetLevelCompleted(0, 1, 2);
    world.StarPack().SetLevelCompleted(0);
    // At 60 frames per second, 50 steps are about 0.83 seconds; the 15 below bring it to about
    // 1.08, past the delay.
    world.world.Step(50);
    EXPECT_EQ(world.Stored("LevelPacks.Save"), "") << "not before the second has passed";
    world.world.Step(15);
    // Only level 1 was won: level 0 is there because the list grows up to the level asked for,
    // with -1 as its default.
    EXPECT_EQ(world.Stored("LevelPacks.Save"),
              R"({"packs":[{"levels":[{"stars":-1},{"stars":2}]}]})");
    EXPECT_EQ(world.Stored("StarPack.Save"), R"({"levels":[{"stars":0}]})");
}

TEST(LevelPacksModel, StoredProgressIsReadBackAndAnUnreadableSaveIsKeptAside) {
    {
        // The inner block ends this world, with its models and store, before the next one is made.
        TestProgressWorld world(THREE_PACKS);
        // Stored before the first call of Packs(), since the model reads its save when it is made.
        Storage::Preferences().SetString("LevelPacks.Save",
                                         R"({"packs":[{"levels":[{"stars":3},{"stars":1}]}]})");
        // Levels 0 and 1 are completed, so level 2 is current, with 3 + 1 = 4 stars.
        EXPECT_EQ(world.Packs().CurrentLevel(), std::optional(Level(0, 2)));
        EXPECT_EQ(world.Packs().NumCollectedStars(), 4);
    }
    TestProgressWorld world(THREE_PACKS);
    // Well-formed JSON, but with text where the record holds a number.
    const std::string broken = R"({"packs":[{"levels":[{"stars":"three"}]}]})";
    Storage::Preferences().SetString("LevelPacks.Save", broken);
    // Must be in place before Packs() below, whose reading of the save logs the error.
    LogCapture log;
    EXPECT_EQ(world.Packs().CurrentLevel(), std::optional(Level(0, 0)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LevelPacks.Save"));
    // The player starts afresh, while the unreadable text stays available under its own key.
    EXPECT_EQ(world.Stored("LevelPacks.Save.corrupt"), broken);
}

}  // namespace
}  // namespace VarnFramework::LevelPacks
