/*
 * Runs the seed search, the wrapper that steps through it and the pack baker on small boards that
 * are really generated. Where the wrapper or a bake must find a seed, the expected value comes
 * from a separate SeedSearch over the same set and level number, stepped until it accepts, so the
 * two paths check each other. Baker tests start from a catalogue with known holes and recognisable
 * seeds, set the baker's public fields and then call Bake, which reads them at that moment.
 */
#include "generation/level_baker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log_capture.h"
#include "generation/level_generator_wrapper.h"
#include "generation/seed_search.h"

namespace {

// Small plain boards: most seeds give a level, so bakes stay quick.
LevelGeneratorParameters QuickSet(uint8_t id) {
    LevelGeneratorParameters p;
    p.id = id;
    p.minXSize = 3;
    p.maxXSize = 4;
    p.maxYSize = 5;
    p.maxPathLength = 2;
    p.finishProbability = 0.05f;
    p.minColors = 1;
    p.maxColors = 2;
    p.standardPriority = 1;
    p.starCount = 1;
    p.maxEmptyTiles = 6;
    // Every level number owns 200 seeds: number 3 has 600 to 799, number 7 has 1400 to 1599.
    p.maxSeedPerLevel = 200;
    return p;
}

// Makes a filled entry without generating anything. The seed only marks the entry, so a test can
// tell whether a bake left it alone.
LevelPackEntry Baked(int seed) {
    BakedLevelConfig record;
    record.seed = seed;
    record.parametersID = 9;
    record.stars = 2;
    return {record, {}};
}

// The entry must hold a baked record: std::get throws on any other kind, an empty entry included.
int SeedOf(const LevelPackEntry* entry) {
    return std::get<BakedLevelConfig>(entry->record).seed;
}

// Two numbered packs of 3 and 2 levels, pack 1 with a hole at index 0, and an empty star pack.
LevelPackCatalogue Catalogue() {
    LevelPackCatalogue config;
    config.levelPacks.resize(2);
    for (int i = 0; i < 3; ++i)
        config.levelPacks[0].SetLevel(i, Baked(1000 + i));
    // The empty entry takes up index 0, so the level after it has index 1 and level number 3 + 1 =
    // 4.
    config.levelPacks[1].SetLevel(0, {});
    config.levelPacks[1].SetLevel(1, Baked(2000));
    return config;
}

TEST(SeedSearch, SeedBlocksFollowTheLevelNumberWithWrapAround) {
    EXPECT_EQ(SeedSearch::SeedFor(0, 50, 0), 0);
    EXPECT_EQ(SeedSearch::SeedFor(0, 50, 49), 49);
    EXPECT_EQ(SeedSearch::SeedFor(3, 50, 0), 150);
    // The last attempt gives 150 + 49 = 199, one below the start of level 4's block, so
    // neighbouring blocks share no seed.
    EXPECT_EQ(SeedSearch::SeedFor(3, 50, 49), 199);
    // 2147483647 * 50 wraps to -50; the block runs on from there.
    EXPECT_EQ(SeedSearch::SeedFor(2147483647, 50, 0), -50);
    EXPECT_EQ(SeedSearch::SeedFor(2147483647, 50, 49), -1);
    // 42949673 * 100 is 4294967300, which is 4 past 2^32, so the block starts at 4 and attempt 4
    // gives seed 8.
    EXPECT_EQ(SeedSearch::SeedFor(42949673, 100, 4), static_cast<int32_t>(4294967300u + 4u));
}

TEST(SeedSearch, TriesTheBlockInOrderAndStopsAtTheFirstAcceptedSeed) {
    const LevelGeneratorParameters set = QuickSet(0);
    LevelGenerator generator;
    SeedSearch search(generator, set, 7);
    while (!search.Step()) {
    }
    LevelGenerator check;
    check.Initialize(set);
    // Iterations counts the accepted attempt too, so the loop stops one short of it. With 3
    // iterations it expects 1400 and 1401 to be refused, and the accepted seed is 1400 + 3 - 1 =
    // 1402.
    for (int i = 0; i + 1 < search.Iterations(); ++i)
        EXPECT_EQ(check.Generate(7 * 200 + i), nullptr) << i;
    EXPECT_EQ(search.Seed(), 7 * 200 + search.Iterations() - 1);
    EXPECT_NE(check.Generate(search.Seed()), nullptr);
    ASSERT_NE(search.Level(), nullptr);
}

TEST(SeedSearch, ExhaustedBlockThrows) {
    LevelGeneratorParameters set = QuickSet(0);
    set.maxEmptyTiles = 0;  // refuses every level
    set.maxSeedPerLevel = 3;
    LevelGenerator generator;
    SeedSearch search(generator, set, 0);
    // The three seeds of the block are used up by three plain refusals; only the call after them
    // throws.
    EXPECT_FALSE(search.Step());
    EXPECT_FALSE(search.Step());
    EXPECT_FALSE(search.Step());
    // EXPECT_THROW would check the type alone. The text is pinned as well, since Bake reports an
    // exhausted block in the same words.
    try {
        search.Step();
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Seed per level count exceeded!");
    }
}

// Records both wrapper events as text in one list, so a test can check their order as well as
// their values.
class WrapperTest : public testing::Test {
  protected:
    void Complete(LevelModel& level, int seed) {
        events.push_back("complete " + std::to_string(seed) + " " +
                         std::to_string(level.starTiles.size()));
    }
    void Found(int parametersID, int seed, int starCount) {
        events.push_back("found " + std::to_string(parametersID) + " " + std::to_string(seed) +
                         " " + std::to_string(starCount));
    }
    void SetUp() override {
        LevelGeneratorWrapper::LevelGenerationComplete.Add<&WrapperTest::Complete>(this);
        LevelGeneratorWrapper::SeedFound.Add<&WrapperTest::Found>(this);
    }
    // The events are static and outlive the fixture. A handler left registered would be called on
    // a destroyed object by the next search.
    void TearDown() override {
        LevelGeneratorWrapper::LevelGenerationComplete.Remove<&WrapperTest::Complete>(this);
        LevelGeneratorWrapper::SeedFound.Remove<&WrapperTest::Found>(this);
    }
    std::vector<std::string> events;
};

TEST_F(WrapperTest, SearchLogsThenRaisesCompleteThenFoundOnce) {
    LevelGeneratorParameters first = QuickSet(4);
    LevelGeneratorParameters second = QuickSet(7);
    second.starCount = 2;
    LevelGeneratorWrapper wrapper({first, second});
    LogCapture log;
    // Level number 3 with set id 7, which is the second set; its two stars show up in both events.
    wrapper.GenerateLevel(3, 7);
    while (wrapper.IsSearching())
        wrapper.Step();
    ASSERT_EQ(events.size(), 2u);
    LevelGenerator generator;
    SeedSearch reference(generator, second, 3);
    while (!reference.Step()) {
    }
    const std::string seed = std::to_string(reference.Seed());
    EXPECT_THAT(events, testing::ElementsAre("complete " + seed + " 2", "found 7 " + seed + " 2"));
    EXPECT_THAT(log.Lines(), testing::Contains(LogLine(LogLevel::Plain,
                                                       "Level number: 3 Iteration count: " +
                                                           std::to_string(reference.Iterations()) +
                                                           " Seed: " + seed)));
    EXPECT_NE(wrapper.TakeFoundLevel(), nullptr);
    wrapper.Step();  // no search runs: nothing more happens
    EXPECT_EQ(events.size(), 2u);
}

// GetParameters answers an unknown id with the first set, so only HasParameters tells a match from
// the fallback.
TEST_F(WrapperTest, UnknownSetIdFallsBackToTheFirstSet) {
    LevelGeneratorWrapper wrapper({QuickSet(4), QuickSet(5)});
    EXPECT_EQ(wrapper.GetParameters(7).id, 4);
    EXPECT_EQ(wrapper.GetParameters(5).id, 5);
    EXPECT_FALSE(wrapper.HasParameters(7));
}

TEST_F(WrapperTest, ExhaustedSearchEndsWithoutCallbacks) {
    LevelGeneratorParameters set = QuickSet(0);
    set.maxEmptyTiles = 0;
    set.maxSeedPerLevel = 2;
    LevelGeneratorWrapper wrapper({set});
    wrapper.GenerateLevel(0, 0);
    EXPECT_THROW(
        {
            while (wrapper.IsSearching())
                wrapper.Step();
        },
        std::runtime_error);
    // The throw must also end the search, or a caller looping on IsSearching would step into the
    // same exhausted block again.
    EXPECT_FALSE(wrapper.IsSearching());
    EXPECT_TRUE(events.empty());
}

TEST(LevelBaker, FillsOnlyMissingLevelsWithNumbersCountedOverAllPacks) {
    const std::vector<LevelGeneratorParameters> sets = {QuickSet(0), QuickSet(3)};
    LevelPackCatalogue config = Catalogue();
    LevelBaker baker(config, sets);
    // Sets are found by id, not by position: id 3 is sets[1].
    baker.generatorParametersID = 3;
    baker.levelPackID = 1;
    // fillUpTo is an index and is included, so levels 0 and 1 are looked at and only the hole at 0
    // is filled.
    baker.fillUpTo = 1;
    const BakeResult result = baker.Bake();
    EXPECT_EQ(result.baked, 1);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(baker.levelCountInPreviousPacks, 3);
    const auto* baked = config.GetLevel(1, 0);
    ASSERT_FALSE(baked->IsEmpty());
    const auto& record = std::get<BakedLevelConfig>(baked->record);
    EXPECT_EQ(record.parametersID, 3);
    EXPECT_EQ(record.stars, 1);
    // Level number 3 (pack 0 holds 3 levels): the first accepted seed of block 600-799.
    LevelGenerator generator;
    SeedSearch search(generator, sets[1], 3);
    while (!search.Step()) {
    }
    EXPECT_EQ(record.seed, search.Seed());
    EXPECT_EQ(SeedOf(config.GetLevel(1, 1)), 2000);
}

TEST(LevelBaker, FillUpToStaysInsideThePackUnlessEnlarging) {
    const std::vector<LevelGeneratorParameters> sets = {QuickSet(0)};
    struct Case {
        bool enlarge;
        int levels;
    };
    // Without enlarging, 9 is cut to the last index, 2, and only the hole is baked: 3 - 2 = 1.
    // With it the pack grows to 10 levels, and the hole plus seven new entries make 10 - 2 = 8.
    for (const Case& c : {Case{false, 3}, Case{true, 10}}) {
        LevelPackCatalogue config = Catalogue();
        config.levelPacks[0].SetLevel(1, {});
        LevelBaker baker(config, sets);
        baker.fillUpTo = 9;
        baker.enlargePackSize = c.enlarge;
        const BakeResult result = baker.Bake();
        EXPECT_EQ(baker.targetMaxID, c.levels - 1);
        EXPECT_EQ(config.levelPacks[0].NumLevels(), c.levels);
        EXPECT_EQ(result.baked, c.levels - 2);
        EXPECT_EQ(SeedOf(config.GetLevel(0, 0)), 1000);
        EXPECT_EQ(SeedOf(config.GetLevel(0, 2)), 1002);
        for (int i = 0; i < c.levels; ++i)
            EXPECT_FALSE(config.GetLevel(0, i)->IsEmpty()) << i;
    }
}

// With no missing level Bake skips its progress reports altogether, even the final one.
TEST(LevelBaker, CompletePackOnlyLogsCompletion) {
    const std::vector<LevelGeneratorParameters> sets = {QuickSet(0)};
    LevelPackCatalogue config = Catalogue();
    LevelBaker baker(config, sets);
    baker.fillUpTo = 2;
    int progressCalls = 0;
    baker.progress = [&](const BakeProgress&) { ++progressCalls; };
    LogCapture log;
    EXPECT_EQ(baker.Bake().baked, 0);
    EXPECT_EQ(progressCalls, 0);
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre(LogLine(LogLevel::Plain, "[LevelBaker] Bake complete.")));
}

TEST(LevelBaker, AnyNumberOfJobsBakesTheSameCatalogue) {
    const std::vector<LevelGeneratorParameters> sets = {QuickSet(0)};
    std::string expected;
    for (int jobs : {1, 4}) {
        LevelPackCatalogue config = Catalogue();
        LevelBaker baker(config, sets);
        baker.levelPackID = StarPackData::ID;
        baker.fillUpTo = 11;
        baker.enlargePackSize = true;
        baker.jobs = jobs;
        BakeProgress last;
        // Bake calls this on its own calling thread, so last needs no lock even with four jobs.
        // The final report comes after the workers have been joined, hence 12 of 12.
        baker.progress = [&](const BakeProgress& p) { last = p; };
        EXPECT_EQ(baker.Bake().baked, 12);
        EXPECT_EQ(last.done, 12);
        EXPECT_EQ(last.total, 12);
        // The star pack counts after both numbered packs, 3 + 2 = 5, so its levels have numbers 5
        // to 16.
        EXPECT_EQ(baker.levelCountInPreviousPacks, 5);
        const std::string text = WriteLevelPackCatalogue(config);
        if (expected.empty())
            expected = text;
        // The first round compares the text with itself; the check bites in the round with four
        // jobs.
        EXPECT_EQ(text, expected) << jobs << " jobs";
    }
}

// With few seeds accepted, the first accepted seed lies deep in its block, where several workers
// search side by side; each level must still get the seed an in-order search finds.
TEST(LevelBaker, SplitBlocksKeepTheirFirstAcceptedSeed) {
    std::vector<LevelGeneratorParameters> sets = {QuickSet(0)};
    sets[0].maxEmptyTiles = 1;
    sets[0].minXSize = 4;
    sets[0].maxXSize = 5;
    sets[0].maxYSize = 6;
    sets[0].maxSeedPerLevel = 400;
    int deepest = 0;
    for (int jobs : {1, 3, 8}) {
        LevelPackCatalogue config = Catalogue();
        LevelBaker baker(config, sets);
        baker.levelPackID = StarPackData::ID;
        baker.fillUpTo = 5;
        baker.enlargePackSize = true;
        baker.jobs = jobs;
        // Stops the test here if a level is missing, because SeedOf below would throw on its empty
        // entry.
        ASSERT_EQ(baker.Bake().baked, 6) << jobs << " jobs";
        for (int level = 0; level < 6; ++level) {
            LevelGenerator generator;
            SeedSearch search(generator, sets[0], baker.levelCountInPreviousPacks + level);
            while (!search.Step()) {
            }
            deepest = std::max(deepest, search.Iterations());
            EXPECT_EQ(SeedOf(config.GetLevel(StarPackData::ID, level)), search.Seed())
                << jobs << " jobs, level " << level;
        }
    }
    // Workers take eight attempts at a time, so more than 20 iterations means that some block was
    // searched into its third chunk.
    EXPECT_GT(deepest, 20) << "every seed lies at the start of its block: the set is too easy";
}

TEST(LevelBaker, UnknownSetOrPackIsRefusedAndExhaustedLevelsAreReported) {
    std::vector<LevelGeneratorParameters> sets = {QuickSet(0)};
    LevelPackCatalogue config = Catalogue();
    LevelBaker unknownSet(config, sets);
    unknownSet.generatorParametersID = 5;
    EXPECT_THROW(unknownSet.Bake(), std::invalid_argument);
    LevelBaker unknownPack(config, sets);
    // The numbered packs are 0 and 1. The set id keeps its default 0, which exists, so the throw
    // comes from the pack.
    unknownPack.levelPackID = 2;
    EXPECT_THROW(unknownPack.Bake(), std::invalid_argument);

    // The baker refers to this vector and doesn't copy it, so the set has to be changed before
    // Bake runs. The refused bakes left the catalogue as it was, and pack 1 still has its hole.
    sets[0].maxEmptyTiles = 0;
    sets[0].maxSeedPerLevel = 2;
    LevelBaker exhausted(config, sets);
    exhausted.levelPackID = 1;
    exhausted.fillUpTo = 1;
    const BakeResult result = exhausted.Bake();
    // An exhausted block doesn't throw out of Bake: the level gets a line with its index and its
    // number, and its entry stays empty.
    EXPECT_THAT(result.failures,
                testing::ElementsAre("level 0 (number 3): Seed per level count exceeded!"));
    EXPECT_TRUE(config.GetLevel(1, 0)->IsEmpty());
}

}  // namespace
