// The rating prompt's limits over a stand-in service, a made-up catalogue and a manual clock:
// enough levels, once a local day, a few tries, never after rating. Stored values are read from
// the store itself.
#include <gtest/gtest.h>

#include <chrono>

#include "progression/test_progress_world.h"
#include "screens/rater_model.h"

namespace VarnFramework::Rater {
namespace {

using namespace std::chrono;
using LevelPacks::TestCatalogue;
using LevelPacks::TestProgressWorld;

// 31 December 2026 at 23:00 UTC: with the clock two hours ahead, 01:00 on 1 January locally.
constexpr platform::WallTime NEW_YEARS_EVE{sys_days{year{2026} / 12 / 31} + hours{23}};

struct CountingRaterService final : IRaterService {
    void ShowRater() override { ++shown; }
    void RateClicked() override { ++rated; }
    int shown = 0;
    int rated = 0;
};

class RaterTest : public ::testing::Test {
  protected:
    RaterTest() {
        config.maxTryCount = 3;
        config.minLevelsCompleted = 4;
        world.container.BindValue(config);
        world.container.BindValue<IRaterService>(service);
        world.container.BindValue<platform::IClock>(clock);
        world.container.Bind<RaterModel>();
    }

    RaterModel& Model() { return world.container.GetInstance<RaterModel>(); }
    void Complete(int levels) {
        for (int l = 0; l < levels; ++l)
            world.Packs().SetLevelCompleted(l / 3, l % 3, 1);
    }
    int Stored(const char* key) { return Storage::Preferences().GetInt(key, -1); }

    TestProgressWorld world{
        TestCatalogue{.packs = {{1, 1, 1}, {1, 1, 1}}, .starsToUnlock = {0, 0}, .starLevels = 0}};
    RaterConfig config;
    CountingRaterService service;
    platform::ManualClock clock{NEW_YEARS_EVE, hours{2}};
};

TEST_F(RaterTest, WaitsForEnoughCompletedLevels) {
    Complete(3);
    EXPECT_FALSE(Model().TryShowRater());
    Complete(4);
    EXPECT_TRUE(Model().TryShowRater());
    EXPECT_EQ(service.shown, 1);
    EXPECT_EQ(Stored("Rater.TryCount"), 1);
    EXPECT_EQ(Stored("Rater.ShowDay"), 1);  // the local day: 1 January
}

TEST_F(RaterTest, OffersOnceADayUntilTheTriesAreUsedUp) {
    Complete(4);
    EXPECT_TRUE(Model().TryShowRater());
    clock.Advance(hours{20});  // 21:00 on 1 January, local time
    EXPECT_FALSE(Model().TryShowRater());
    for (int day = 0; day < 4; ++day) {
        clock.Advance(hours{24});
        EXPECT_EQ(Model().TryShowRater(), day < 2) << "day " << day;
    }
    EXPECT_EQ(service.shown, 3);
    EXPECT_EQ(Stored("Rater.TryCount"), 3);
}

TEST_F(RaterTest, NeverOffersAgainAfterTheRateButton) {
    Complete(4);
    ASSERT_TRUE(Model().TryShowRater());
    Model().RateClicked();
    EXPECT_EQ(service.rated, 1);
    EXPECT_EQ(Stored("Rater.RateClicked"), 1);
    clock.Advance(hours{48});
    EXPECT_FALSE(Model().CanShow());
}

TEST_F(RaterTest, AZeroTryCountNeverOffers) {
    config.maxTryCount = 0;
    Complete(6);
    EXPECT_FALSE(Model().TryShowRater());
    EXPECT_EQ(service.shown, 0);
    EXPECT_EQ(Stored("Rater.TryCount"), -1);  // nothing written
}

}  // namespace
}  // namespace VarnFramework::Rater
