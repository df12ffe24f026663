/*
 * Checks the weighted picker's arithmetic, its handling of used-up and muted entries, and how it
 * consumes random draws. Tests add entries, initialize, then steer a pick either by muting all
 * other entries or by seeding the random source, and read the resulting shares back from the
 * entries. The source is shared by everything on the thread, so a test that depends on a
 * particular draw must seed right before it. A finite entry leaves the list once its count reaches
 * zero, so its share can no longer be read afterwards.
 */
#include "generation/modular_randomizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log_capture.h"
#include "generation/random_source.h"

namespace {

// None comes first so that Kind{} is None: a pick that finds nothing returns T{}, which must
// differ from every real entry.
enum class Kind { None, A, B, C };

// Returns the share of the first matching entry. A missing entry marks the test as failed without
// stopping it, and -1 lies outside the clamped range of real shares.
float ProbabilityOf(const ModularRandomizer<Kind>& randomizer, Kind item) {
    for (auto& entry : randomizer.RandomableObjects()) {
        if (entry->item == item)
            return entry->Probability();
    }
    ADD_FAILURE() << "no entry for the item";
    return -1;
}

// A draw from the random source, to tell whether something drew in between.
int32_t NextDraw() {
    return RandomInt(0, 1 << 30);
}

TEST(RandomableObject, RefusesNonPositiveMaximumCountAndClampsProbabilities) {
    // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                RandomableObject<Kind>(Kind::A, 0, false, 1, 0, false);
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "Maximum count cannot be <= 0!");
                throw;
            }
        },
        std::invalid_argument);
    RandomableObject<Kind> entry(Kind::A, 3, false, 1, 1.5f, false);
    EXPECT_EQ(entry.ProbabilityDrop(), 1.0f);
    entry.SetProbabilityDrop(-0.5f);
    EXPECT_EQ(entry.ProbabilityDrop(), 0.0f);
    entry.SetProbability(2);
    EXPECT_EQ(entry.Probability(), 1.0f);
    entry.SetProbability(-1);
    EXPECT_EQ(entry.Probability(), 0.0f);

    RandomableObject<Kind> countless(Kind::B, 2, true, 1, 0, false);
    // A countless entry ignores SetCount and keeps its 2, so its count never falls to zero and a
    // pick cannot erase it.
    countless.SetCount(0);
    EXPECT_EQ(countless.Count(), 2);
}

TEST(ModularRandomizer, AddSkipsNonPositiveCountOrPriority) {
    ModularRandomizer<Kind> randomizer;
    randomizer.Add(Kind::A, 0, 1, 0, false, false);
    randomizer.Add(Kind::A, -1, 1, 0, false, false);
    randomizer.Add(Kind::A, 1, 0, 0, false, false);
    randomizer.Add(Kind::A, 1, -2, 0, false, false);
    EXPECT_TRUE(randomizer.IsEmpty());
    // Skipped entries must leave the sum alone as well, since every starting share is divided by
    // it.
    EXPECT_EQ(randomizer.PrioritySum(), 0);
    randomizer.Add(Kind::B, 1, 2, 0, false, false);
    EXPECT_EQ(randomizer.PrioritySum(), 2);
}

TEST(ModularRandomizer, WorkedExampleHandsDropsToTheOthersAndRemovesTheExhausted) {
    ModularRandomizer<Kind> randomizer;
    // Count 2, priority 3, drop 0.25. With B's priority of 1 the sum is 4, which gives starting
    // shares of 3/4 and 1/4.
    randomizer.Add(Kind::A, 2, 3, 0.25f, false, false);
    randomizer.Add(Kind::B, 1, 1, 0, false, false);
    randomizer.Initialize();
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::A), 0.75f);
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::B), 0.25f);

    // Seed 1 draws r = 0.5686 of a sum of 1, which lands on A.
    SeedRandom(1);
    // This draw only confirms that r falls within A's share; seeding again lets GetRandom draw the
    // same r.
    ASSERT_LE(RandomFloat(0, 1), 0.75f);
    SeedRandom(1);
    EXPECT_EQ(randomizer.GetRandom(), Kind::A);
    // A has a pick left and 0.75 is above its drop, so it gives up just 0.25. B is the only other
    // entry and receives all of it: 0.25 * 1 / (4 - 3).
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::A), 0.5f);
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::B), 0.5f);

    // The second pick of A is its last allowed one: everything goes to B and A leaves.
    randomizer.Mute(Kind::B);
    EXPECT_EQ(randomizer.GetRandom(), Kind::A);
    ASSERT_EQ(randomizer.RandomableObjects().size(), 1u);
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::B), 1.0f);
    // A's priority of 3 leaves the sum of 4 along with its entry.
    EXPECT_FLOAT_EQ(randomizer.PrioritySum(), 1);
}

TEST(ModularRandomizer, LastPickOfAFiniteEntrySharesItsProbabilityByPriority) {
    ModularRandomizer<Kind> randomizer;
    randomizer.Add(Kind::A, 1, 2, 0, false, false);
    randomizer.Add(Kind::B, 5, 1, 0, false, false);
    randomizer.Add(Kind::C, 5, 3, 0, false, false);
    randomizer.Initialize();  // A 1/3, B 1/6, C 1/2
    randomizer.Mute(Kind::B);
    randomizer.Mute(Kind::C);
    EXPECT_EQ(randomizer.GetRandom(), Kind::A);
    EXPECT_FALSE(randomizer.CanBeRandomized(Kind::A));
    // A's whole 1/3 is freed. The others weigh 6 - 2 = 4 together, so B with priority 1 gets a
    // quarter of it and C with priority 3 gets three quarters.
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::B), 1.0f / 6 + 1.0f / 3 * 0.25f);
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::C), 0.5f + 1.0f / 3 * 0.75f);
}

TEST(ModularRandomizer, CountlessEntriesAreNeverRemoved) {
    struct Case {
        const char* name;
        int maximumCount;
        float drop;
        float bShareAfterTwoPicks;  // B starts at 0.5 and receives A's freed probability
        float aAfterTwoPicks;
    };
    // Maximum count 1: each pick frees A's whole probability and A keeps it.
    // Maximum count 2, drop 0.4: the first pick frees 0.4 (A 0.5 -> 0.1); then A is at or below
    // its drop, so each pick frees an equal 0.1 and A keeps it.
    const Case cases[] = {{"count 1", 1, 0, 1.0f, 0.5f}, {"count 2", 2, 0.4f, 1.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModularRandomizer<Kind> randomizer;
        randomizer.Add(Kind::A, c.maximumCount, 1, c.drop, true, false);
        // B starts muted, so both picks must fall on A while B gathers what they free.
        randomizer.Add(Kind::B, 1, 1, 0, false, true);
        randomizer.Initialize();
        EXPECT_EQ(randomizer.GetRandom(), Kind::A);
        // In the first case B already stands at 1 after one pick, and the clamp in SetProbability
        // absorbs the second 0.5.
        EXPECT_EQ(randomizer.GetRandom(), Kind::A);
        ASSERT_EQ(randomizer.RandomableObjects().size(), 2u);
        EXPECT_TRUE(randomizer.CanBeRandomized(Kind::A));
        EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::A), c.aAfterTwoPicks);
        EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::B), c.bShareAfterTwoPicks);
    }
}

TEST(ModularRandomizer, ProbabilitiesStayWithinZeroAndOne) {
    ModularRandomizer<Kind> randomizer;
    // A countless entry at or below its drop hands out its share without losing it, so the total
    // grows from pick to pick; without the clamp, shares would climb past 1.
    randomizer.Add(Kind::A, 2, 1, 1, true, false);
    randomizer.Add(Kind::B, 50, 1, 0.9f, true, false);
    randomizer.Add(Kind::C, 50, 0.01f, 0.9f, false, false);
    randomizer.Initialize();
    SeedRandom(5);
    for (int i = 0; i < 200 && randomizer.CanRandomize(); ++i) {
        randomizer.GetRandom();
        for (auto& entry : randomizer.RandomableObjects()) {
            ASSERT_GE(entry->Probability(), 0.0f);
            ASSERT_LE(entry->Probability(), 1.0f);
        }
    }
}

TEST(ModularRandomizer, MutedEntriesSitOutPicksButCollectTheirShare) {
    ModularRandomizer<Kind> randomizer;
    randomizer.Add(Kind::A, 10, 1, 0.2f, false, false);
    randomizer.Add(Kind::B, 10, 1, 0.2f, false, false);
    randomizer.Initialize();
    randomizer.Mute(Kind::B);
    randomizer.Unmute(Kind::B);
    // Muting and unmuting flips a flag only, so both shares are still 1/2.
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::A), 0.5f);
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::B), 0.5f);

    randomizer.Mute(Kind::B);
    EXPECT_FALSE(randomizer.CanBeRandomized(Kind::B));
    SeedRandom(1);
    // Each pick moves the drop of 0.2 from A to B: A goes 0.5, 0.3, 0.1 and B goes 0.5, 0.7, 0.9.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(randomizer.GetRandom(), Kind::A);
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::A), 0.1f);
    EXPECT_FLOAT_EQ(ProbabilityOf(randomizer, Kind::B), 0.9f);
    randomizer.Unmute(Kind::B);
    EXPECT_TRUE(randomizer.CanBeRandomized(Kind::B));
}

TEST(ModularRandomizer, AllMutedLogsAndReturnsTheDefaultWithoutDrawing) {
    ModularRandomizer<Kind> randomizer;
    randomizer.Add(Kind::A, 1, 1, 0, false, false);
    randomizer.Initialize();
    randomizer.Mute(Kind::A);
    LogCapture log;
    SeedRandom(9);
    EXPECT_EQ(randomizer.GetRandom(), Kind::None);
    const int32_t afterPick = NextDraw();
    // Seeding again makes the next draw the seed's first one. It equals the earlier draw only if
    // the failed pick consumed nothing.
    SeedRandom(9);
    EXPECT_EQ(afterPick, NextDraw());
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre(LogLine(LogLevel::Error, "Randomization not possible!")));
}

TEST(ModularRandomizer, PickBeforeInitializeThrows) {
    ModularRandomizer<Kind> randomizer;
    randomizer.Add(Kind::A, 1, 1, 0, false, false);
    randomizer.Initialize();
    randomizer.Add(Kind::B, 1, 1, 0, false, false);  // Add clears the initialized state
    try {
        randomizer.PeekRandom();
        FAIL() << "expected a throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot get random item before initializing the randomizer!");
    }
}

TEST(ModularRandomizer, ZeroDrawChoosesTheFirstUnmutedEntryOfZeroProbability) {
    ModularRandomizer<Kind> randomizer;
    randomizer.Add(Kind::A, 5, 1, 0, false, false);
    randomizer.Add(Kind::B, 5, 1, 0, false, false);
    randomizer.Add(Kind::C, 5, 1, 0, false, false);
    randomizer.Initialize();
    // The list is const but its unique_ptrs still give changeable entries. With all shares at zero
    // the sum and the draw are 0, and 0 <= 0 selects the first unmuted entry; a strict comparison
    // would select none and return T{}.
    for (auto& entry : randomizer.RandomableObjects())
        entry->SetProbability(0);
    EXPECT_EQ(randomizer.PeekRandom(), Kind::A);
    // The peek of A was not accepted, so it changed no share or count; the next peek simply
    // replaces it.
    randomizer.Mute(Kind::A);
    EXPECT_EQ(randomizer.PeekRandom(), Kind::B);
}

TEST(ModularRandomizer, PeekThenAcceptEqualsGetRandom) {
    auto build = [] {
        ModularRandomizer<Kind> randomizer;
        randomizer.Add(Kind::A, 3, 2, 0.1f, false, false);
        randomizer.Add(Kind::B, 3, 1, 0.3f, false, false);
        randomizer.Add(Kind::C, 1, 1, 0, false, false);
        randomizer.Initialize();
        return randomizer;
    };
    ModularRandomizer<Kind> peeked = build();
    ModularRandomizer<Kind> direct = build();
    for (int32_t seed = 0; seed < 5; ++seed) {
        SeedRandom(seed);
        const Kind peek = peeked.PeekRandom();
        EXPECT_EQ(peeked.PeekedStored() >= 0, true);
        peeked.AcceptPreviouslyPeeked();
        EXPECT_EQ(peeked.PeekedStored(), -1);
        // Both randomizers read the same source, so seeding again gives this one the draw the peek
        // used. Starting equal and drawing equally, they stay in step over all five rounds.
        SeedRandom(seed);
        EXPECT_EQ(direct.GetRandom(), peek);
    }
    for (Kind kind : {Kind::A, Kind::B, Kind::C})
        EXPECT_EQ(peeked.CanBeRandomized(kind), direct.CanBeRandomized(kind));
    // The last accept set the stored index back to -1, so there is no pending peek to apply.
    EXPECT_THROW(peeked.AcceptPreviouslyPeeked(), std::logic_error);
}

TEST(ModularRandomizer, RemoveTakesTheFirstOrEveryEqualEntry) {
    ModularRandomizer<Kind> randomizer;
    // The priorities 1, 2, 4 and 8 make the sum reveal which entries remain: 15 - 1 = 14 means
    // only the first A went, and 2 means only B is left.
    randomizer.Add(Kind::A, 1, 1, 0, false, false);
    randomizer.Add(Kind::B, 1, 2, 0, false, false);
    randomizer.Add(Kind::A, 1, 4, 0, false, false);
    randomizer.Add(Kind::A, 1, 8, 0, false, false);
    randomizer.Initialize();
    randomizer.Remove(Kind::A, false);
    // The remaining shares no longer match the new sum, so a pick needs a fresh Initialize first.
    EXPECT_FALSE(randomizer.IsInitialized());
    EXPECT_EQ(randomizer.PrioritySum(), 14);
    EXPECT_EQ(randomizer.RandomableObjects().front()->item, Kind::B);
    randomizer.Remove(Kind::A, true);
    EXPECT_EQ(randomizer.PrioritySum(), 2);
    ASSERT_EQ(randomizer.RandomableObjects().size(), 1u);
    EXPECT_EQ(randomizer.RandomableObjects().front()->item, Kind::B);
}

}  // namespace
