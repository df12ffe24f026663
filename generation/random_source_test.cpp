/*
 * Pins the random source's exact output and checks its ranges, its empty-range rule and its
 * per-thread state. Each test seeds before drawing, because tests run on one thread would
 * otherwise continue from whatever state the previous one left. The golden table also supplies the
 * first draws that the later tests expect.
 */
#include "generation/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

// Golden draws: baked seeds depend on these numbers. They were computed from the algorithm as
// written in random_source.h by an independent implementation, not by this code.
struct Golden {
    int32_t seed;
    std::array<int32_t, 10> ints;  // RandomInt(0, 100000)
    std::array<float, 10> floats;  // RandomFloat(0, 1)
};

// The seeds include zero, a negative value and the largest int32_t, so the conversion of a signed
// seed to unsigned state is covered too.
const Golden GOLDEN[] = {
    {0,
     {88685, 26395, 1247, 67323, 3252, 51298, 2440, 36957, 61231, 1353},
     {0.8868539929389954f, 0.26395896077156067f, 0.012474955059587955f, 0.6732365489006042f,
      0.03252214565873146f, 0.5129879713058472f, 0.024408044293522835f, 0.36957088112831116f,
      0.6123124957084656f, 0.013532222248613834f}},
    {1,
     {56860, 75392, 88939, 49002, 47058, 98336, 35296, 53525, 33645, 85889},
     {0.5686060190200806f, 0.7539288997650146f, 0.8893939852714539f, 0.4900204837322235f,
      0.47058239579200745f, 0.9833686947822571f, 0.3529677093029022f, 0.5352514982223511f,
      0.3364594876766205f, 0.8588991761207581f}},
    {-1,
     {19461, 44733, 54859, 43906, 22827, 24538, 85620, 57377, 84931, 77423},
     {0.19461841881275177f, 0.4473343789577484f, 0.5485967397689819f, 0.4390675127506256f,
      0.22827906906604767f, 0.24538291990756989f, 0.8562097549438477f, 0.5737789869308472f,
      0.8493146896362305f, 0.7742375731468201f}},
    {2147483647,
     {99498, 11930, 63447, 77383, 94181, 29108, 73393, 17602, 50011, 72416},
     {0.9949815273284912f, 0.11930526047945023f, 0.6344717144966125f, 0.7738351821899414f,
      0.9418157935142517f, 0.29108306765556335f, 0.7339357733726501f, 0.17602314054965973f,
      0.5001125335693359f, 0.7241637110710144f}},
};

TEST(RandomSource, FirstTenDrawsOfBothFormsArePinned) {
    for (const Golden& golden : GOLDEN) {
        SCOPED_TRACE(golden.seed);
        SeedRandom(golden.seed);
        for (int32_t expected : golden.ints)
            EXPECT_EQ(RandomInt(0, 100000), expected);
        // Seeding again rewinds the sequence, so both rows come from the same ten words: seed 0
        // starts with 88685 and 0.88685.
        SeedRandom(golden.seed);
        // The comparison is exact, so even a change in the rounding of the last bit fails.
        for (float expected : golden.floats)
            EXPECT_EQ(RandomFloat(0.0f, 1.0f), expected);
    }
}

TEST(RandomSource, EmptyOrReversedIntRangeReturnsMinWithoutDrawing) {
    SeedRandom(0);
    EXPECT_EQ(RandomInt(5, 5), 5);
    EXPECT_EQ(RandomInt(7, 3), 7);
    EXPECT_EQ(RandomInt(0, 100000), 88685);  // still the first draw of seed 0
}

TEST(RandomSource, DrawsStayInsideTheirRanges) {
    SeedRandom(42);
    for (int i = 0; i < 10000; ++i) {
        // The integer's upper bound is exclusive, leaving -3 to 3, while the float may reach 3.0,
        // hence ASSERT_LT for one and ASSERT_LE for the other.
        const int32_t n = RandomInt(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        const float f = RandomFloat(2.5f, 3.0f);
        ASSERT_GE(f, 2.5f);
        ASSERT_LE(f, 3.0f);
    }
    // The widest range must not overflow.
    const int32_t wide = RandomInt(INT32_MIN, INT32_MAX);
    // The largest possible offset is 4294967294, which added to INT32_MIN lands on INT32_MAX - 1.
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomSource, EachThreadHasItsOwnSequence) {
    // Seeded before the worker starts: if the two threads shared one state, the worker's seed 0
    // would replace this one and the last check would see 26395, the second draw of seed 0.
    SeedRandom(1);
    int32_t other = 0;
    std::thread worker([&] {
        SeedRandom(0);
        other = RandomInt(0, 100000);
    });
    // Joining first ensures the worker's write to other has finished before it is read.
    worker.join();
    EXPECT_EQ(other, 88685);
    EXPECT_EQ(RandomInt(0, 100000), 56860);  // this thread's seed-1 sequence is untouched
}

}  // namespace
