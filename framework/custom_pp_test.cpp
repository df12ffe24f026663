/*
 * Checks that the preference handles keep no copy of a value: what one handle writes, another
 * handle on the same key reads. Each test works in its own scoped store, so no value leaks from
 * one to the next.
 */
#include "framework/custom_pp.h"

#include <gtest/gtest.h>

namespace VarnFramework::Storage {
namespace {

TEST(BoolPPTest, ReadsStoredIntegersAboveZeroAsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    for (const Case c : {Case{2, true}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        ScopedPreferences preferences;
        preferences.store.SetInt("Rater.RateClicked", c.stored);
        // The default is the opposite of the expected value, so a read that fell back to it would
        // fail.
        EXPECT_EQ(BoolPP("Rater.RateClicked", !c.expected).Value(), c.expected) << c.stored;
    }
}

TEST(BoolPPTest, AnAbsentKeyReadsTheDefaultUntilAValueIsWritten) {
    ScopedPreferences preferences;
    BoolPP sfx("VarnFramework.Audio.SfxEnabled", true);
    EXPECT_TRUE(sfx);
    sfx.SetValue(false);
    EXPECT_FALSE(sfx);
    // The fallback 7 is neither 0 nor 1, so 0 here proves that false was really stored.
    EXPECT_EQ(preferences.store.GetInt("VarnFramework.Audio.SfxEnabled", 7), 0);
}

TEST(CustomPPTest, HandlesOnOneKeyAgreeBecauseNothingIsCached) {
    ScopedPreferences preferences;
    IntPP claimed("DailyBonus.ClaimedRewardIndex", -1);
    EXPECT_EQ(claimed.Value(), -1);
    IntPP("DailyBonus.ClaimedRewardIndex", -1).SetValue(3);
    EXPECT_EQ(claimed.Value(), 3);

    FloatPP volume("Test.Volume", 0.5f);
    StringPP origin("DeepLinks.InstallOrigin", "");
    volume.SetValue(0.25f);
    origin.SetValue("promo");
    EXPECT_EQ(FloatPP("Test.Volume", 1).Value(), 0.25f);
    EXPECT_EQ(StringPP("DeepLinks.InstallOrigin", "").Value(), "promo");
}

}  // namespace
}  // namespace VarnFramework::Storage
