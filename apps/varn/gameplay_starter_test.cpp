/*
 * Checks where a step of one level forwards or backwards ends up in a level catalogue, and how the
 * command line's level and random options are parsed. Both step tests start from the same small
 * catalogue with an empty second pack; one leaves the gap and the other fills it, so the same
 * starting levels give different answers. Levels are zero-based pairs of pack and level, and pack
 * 666 is the star pack.
 */
#include "apps/varn/gameplay_starter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apps/varn/app_options.h"

namespace varn {
namespace {

using Level = GameplayStarter::Level;

LevelPackEntry Seeded() {
    LevelPackEntry entry;
    entry.record = BakedLevelConfig();
    return entry;
}

// The empty pack lies between two filled ones, so a step over either of its edges has to deal with
// it.
LevelPackCatalogue Catalogue() {
    LevelPackCatalogue catalogue;
    for (int size : {3, 0, 2}) {
        LevelPackData pack;
        for (int i = 0; i < size; ++i)
            pack.SetLevel(i, Seeded());
        catalogue.levelPacks.push_back(pack);
    }
    for (int i = 0; i < 2; ++i)
        catalogue.starPack.SetLevel(i, Seeded());
    return catalogue;
}

TEST(GameplayStarter, StepsThroughTheCatalogueAndStopsAtItsEnds) {
    const LevelPackCatalogue catalogue = Catalogue();
    struct Case {
        Level from;
        int step;
        Level to;
    };
    const Case cases[] = {
        {{0, 0}, 1, {0, 1}},  {{0, 2}, 1, {0, 2}},  // the next pack is empty: stay
        {{2, 0}, -1, {2, 0}}, {{2, 1}, 1, {2, 1}},  // the last level has no successor
        {{0, 0}, -1, {0, 0}}, {{666, 0}, 1, {666, 1}}, {{666, 1}, 1, {666, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameplayStarter::Step(catalogue, c.from, c.step), c.to)
            << c.from.ToString() << " by " << c.step;
}

TEST(GameplayStarter, CrossesIntoTheNextPack) {
    LevelPackCatalogue catalogue = Catalogue();
    catalogue.levelPacks[1].SetLevel(0, Seeded());
    EXPECT_EQ(GameplayStarter::Step(catalogue, Level{0, 2}, 1), Level(1, 0));
    EXPECT_EQ(GameplayStarter::Step(catalogue, Level{2, 0}, -1), Level(1, 0));
}

TEST(ParseAppOptions, LevelAndRandom) {
    // The command line counts from one and Level from zero: "2-5" becomes pack 1, level 4.
    EXPECT_EQ(ParseAppOptions({"--level", "2-5"}).level, Level(1, 4));
    EXPECT_EQ(ParseAppOptions({"--level", "★-3"}).level, Level(666, 2));
    EXPECT_TRUE(ParseAppOptions({"--random"}).randomLevel);
    EXPECT_THAT(
        [] {
            ParseAppOptions({"--level", "0-1"});
        },
        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("'0-1'")));
    EXPECT_THAT(
        [] {
            ParseAppOptions({"--level", "1-1", "--random"});
        },
        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("together")));
}

}  // namespace
}  // namespace varn
