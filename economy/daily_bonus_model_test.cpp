// The daily bonus over a manual clock and a store that outlives each start of the game: which
// day is offered when, what a claim grants and stores, and when the sequence ends. Stored values
// are read from the store itself.
#include "economy/daily_bonus_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/log_capture.h"
#include "framework/preferences.h"
#include "framework/signal_command_map.h"
#include "framework/test_world.h"

namespace VarnFramework::DailyBonus {
namespace {

using namespace std::chrono;

// 9 February 2027, noon: the 40th day of the year.
constexpr platform::WallTime DAY_40{sys_days{year{2027} / 2 / 9} + hours{12}};

// `day` and `rewardIndex` stay 0, as in a configuration, so a day of 1 seen in a test was filled
// in by GetReward.
DailyBonusRewardData Hints(int amount) {
    return {.type = DailyBonusRewardType::Hints, .skinID = {}, .hintsAmount = amount};
}

DailyBonusRewardData Skin(const char* id) {
    return {.type = DailyBonusRewardType::Skin, .skinID = id, .hintsAmount = 0};
}

// One start of the game: the economy and the bonus over the shared store and clock.
class BonusStart {
  public:
    // The clock is passed in, not owned, so time runs on when one start ends and the next begins.
    BonusStart(platform::IClock& clock, int totalDays, std::vector<DailyBonusRewardData> rewards) {
        config.totalDays = totalDays;
        config.rewards = std::move(rewards);
        // The economy's catalogue: the skins that the reward tests name must be known here.
        economyConfig.skinItems = {{"default", "default"}, {"ocean", "ocean"}};
        container.BindValue(container);
        container.BindValue(config);
        container.BindValue(economyConfig);
        container.BindValue<platform::IClock>(clock);
        container.Bind<Economy::EconomyModel>();
        container.Bind<DailyBonusModel>();
        commands.Bind<Economy::ActiveSkinChangedSignal>();
    }
    // Tests call this even when they ignore the result: the model has to exist for its
    // PostConstruct to store the day of the first start.
    DailyBonusModel& Bonus() { return container.GetInstance<DailyBonusModel>(); }
    // The hint balance kept by the economy, read to see what a claim really added.
    int Hints() { return container.GetInstance<Economy::EconomyModel>().NumHints(); }

    // Declared first and so destroyed last, after the container and the models that run in it.
    TestWorld world;
    DailyBonusConfig config;
    Economy::EconomyConfig economyConfig;
    Context::InjectionContainer container;
    Context::SignalCommandMap commands{container};
};

// Holds what outlives a single start, the store and the clock; each Start() builds a new game over
// them. By default there are seven days and seven rewards, where reward n gives n hints.
class DailyBonusModelTest : public testing::Test {
  protected:
    // -100 is neither a default of the model (-1 and 0) nor a value it stores, so reading it means
    // the key was never written.
    int Stored(const char* key) { return Storage::Preferences().GetInt(key, -100); }
    std::unique_ptr<BonusStart> Start(int totalDays = 7,
                                      std::vector<DailyBonusRewardData> rewards = {
                                          Hints(1), Hints(2), Hints(3), Hints(4), Hints(5),
                                          Hints(6), Hints(7)}) {
        return std::make_unique<BonusStart>(clock, totalDays, std::move(rewards));
    }
    // A full 24 hours keeps the time at noon and moves the day of the year on by one.
    void NextDay() { clock.Advance(hours{24}); }

    Storage::ScopedPreferences preferences;
    platform::ManualClock clock{DAY_40};
};

// 9 February is day 31 + 9 = 40. The first start stores 40, so nothing is offered until the clock
// reaches day 41.
TEST_F(DailyBonusModelTest, TheFirstStartOffersNothingThatDayAndDayOneTheNext) {
    auto start = Start();
    EXPECT_FALSE(start->Bonus().IsAvailable());
    EXPECT_EQ(start->Bonus().Day(), -1);
    EXPECT_EQ(start->Bonus().GetReward(), nullptr);
    EXPECT_EQ(Stored(DailyBonusModel::DAY_OF_YEAR_KEY), 40);

    NextDay();
    start.reset();  // one engine at a time
    start = Start();
    ASSERT_TRUE(start->Bonus().IsAvailable());
    EXPECT_EQ(start->Bonus().Day(), 1);
    const DailyBonusRewardData* reward = start->Bonus().GetReward();
    ASSERT_NE(reward, nullptr);
    // No claim yet means index -1 and day 0, so the pick is index 0 for day 1.
    EXPECT_EQ(reward->hintsAmount, 1);
    EXPECT_EQ(reward->day, 1);
    EXPECT_EQ(reward->rewardIndex, 0);
}

TEST_F(DailyBonusModelTest, AClaimGrantsItsHintsAndWaitsForAnotherDayOfTheYear) {
    Start()->Bonus();  // the first start
    NextDay();         // day 41
    auto start = Start();
    // The balance is compared with its value before the claim, so the economy's starting hints do
    // not matter.
    const int before = start->Hints();
    ASSERT_NE(start->Bonus().GetReward(), nullptr);
    EXPECT_TRUE(start->Bonus().ClaimReward());
    EXPECT_EQ(start->Hints(), before + 1);
    EXPECT_EQ(Stored(DailyBonusModel::CLAIMED_DAY_KEY), 1);
    EXPECT_EQ(Stored(DailyBonusModel::CLAIMED_REWARD_INDEX_KEY), 0);
    EXPECT_EQ(Stored(DailyBonusModel::DAY_OF_YEAR_KEY), 41);
    // The first claim dropped the pick, so a second one has nothing to grant.
    EXPECT_FALSE(start->Bonus().ClaimReward()) << "one claim a pick";
    start.reset();

    clock.Advance(hours{11});  // 23:00 on day 41
    EXPECT_FALSE(Start()->Bonus().IsAvailable());
    // With the 11 hours above this makes exactly 365 days, which leads to 10 February 2028. That
    // is before the leap day, so it is day 41 again.
    clock.Advance(hours{365 * 24 - 11});  // day 41 of the next year counts as the same day
    EXPECT_FALSE(Start()->Bonus().IsAvailable());
    NextDay();
    start.reset();  // one engine at a time
    start = Start();
    // Day 42 differs from the stored 41, so the second day is offered with the second reward.
    EXPECT_EQ(start->Bonus().Day(), 2);
    EXPECT_EQ(start->Bonus().GetReward()->hintsAmount, 2);
}

// Here the number of days is the limit: after seven claims 7 < 7 fails, although three rewards are
// left.
TEST_F(DailyBonusModelTest, SevenDaysOfTenRewardsEndAfterTheSeventhClaim) {
    std::vector<DailyBonusRewardData> ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back(Hints(i));
    Start(7, ten)->Bonus();  // the first start
    int granted = 0;
    for (int day = 1; day <= 7; ++day) {
        NextDay();
        // This start ends with the loop body, so every day is played from stored values alone.
        auto start = Start(7, ten);
        ASSERT_EQ(start->Bonus().Day(), day);
        granted += start->Bonus().GetReward()->hintsAmount;
        ASSERT_TRUE(start->Bonus().ClaimReward());
    }
    // One hint on day 1 up to seven on day 7, 28 in all: no reward was skipped or given twice.
    EXPECT_EQ(granted, 1 + 2 + 3 + 4 + 5 + 6 + 7);
    // Further days change nothing, because the end depends on the stored claims and not on the
    // date.
    for (int day = 0; day < 3; ++day) {
        NextDay();
        EXPECT_FALSE(Start(7, ten)->Bonus().IsAvailable());
    }
    EXPECT_EQ(Stored(DailyBonusModel::CLAIMED_DAY_KEY), 7);
}

// Here the rewards are the limit: after two claims the index is 1, and 1 + 1 < 2 fails while five
// days remain.
TEST_F(DailyBonusModelTest, RewardsRunningOutEndTheSequenceBeforeItsDays) {
    Start(7, {Hints(1), Hints(2)})->Bonus();  // the first start
    for (int day = 0; day < 2; ++day) {
        NextDay();
        auto start = Start(7, {Hints(1), Hints(2)});
        ASSERT_NE(start->Bonus().GetReward(), nullptr);
        start->Bonus().ClaimReward();
    }
    NextDay();
    EXPECT_FALSE(Start(7, {Hints(1), Hints(2)})->Bonus().IsAvailable());
}

// The economy counts ocean as owned, so the search passes index 0 and picks index 1, still for day
// 1.
TEST_F(DailyBonusModelTest, AnOwnedSkinIsPassedOverForTheNextRewardOnTheSameDay) {
    const std::vector<DailyBonusRewardData> rewards = {Skin("ocean"), Hints(3), Hints(4)};
    Start(7, rewards)->Bonus();  // the first start
    NextDay();
    auto start = Start(7, rewards);
    const DailyBonusRewardData* reward = start->Bonus().GetReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type, DailyBonusRewardType::Hints);
    EXPECT_EQ(reward->hintsAmount, 3);
    EXPECT_EQ(reward->day, 1);
    EXPECT_EQ(reward->rewardIndex, 1);
    start->Bonus().ClaimReward();
    // The stored index covers the skipped skin too, so the next day goes on from index 2.
    EXPECT_EQ(Stored(DailyBonusModel::CLAIMED_REWARD_INDEX_KEY), 1);
    EXPECT_EQ(Stored(DailyBonusModel::CLAIMED_DAY_KEY), 1);
}

TEST_F(DailyBonusModelTest, OnlyOwnedSkinsLeftIsABonusWithNothingToGive) {
    const std::vector<DailyBonusRewardData> rewards = {Skin("ocean"), Skin("default")};
    Start(7, rewards)->Bonus();  // the first start
    NextDay();
    auto start = Start(7, rewards);
    // IsAvailable compares only counts, here -1 + 1 < 2, and does not look at ownership. A caller
    // must therefore still check GetReward for null.
    EXPECT_TRUE(start->Bonus().IsAvailable());
    EXPECT_EQ(start->Bonus().GetReward(), nullptr);
    EXPECT_FALSE(start->Bonus().ClaimReward());
}

// The pick lives in the model's memory and goes with it, so the next start has to pick again.
TEST_F(DailyBonusModelTest, AWindowClosedWithoutAClaimOffersTheDayAgain) {
    Start()->Bonus();  // the first start
    NextDay();
    ASSERT_NE(Start()->Bonus().GetReward(), nullptr);  // picked, never claimed
    auto again = Start();
    // GetReward has not been called in this start, so there is nothing to claim.
    EXPECT_FALSE(again->Bonus().ClaimReward()) << "the pick is not stored";
    EXPECT_EQ(again->Bonus().Day(), 1);
    // The claimed day was never written, so the read gives the fallback.
    EXPECT_EQ(Stored(DailyBonusModel::CLAIMED_DAY_KEY), -100);
}

TEST_F(DailyBonusModelTest, FewerThanTwoDaysOffersNoBonusAndSaysSoOnce) {
    for (int days : {1, 0, -3}) {
        SCOPED_TRACE(days);
        // A new store for each count, so every round begins with a true first start.
        Storage::ScopedPreferences fresh;
        Start(days)->Bonus();  // the first start
        // Moving to another day leaves the unusable configuration as the reason for the refusal,
        // not the date.
        NextDay();
        auto start = Start(days);
        // Capturing starts here, so only lines from the checks below are counted.
        LogCapture log;
        EXPECT_FALSE(start->Bonus().IsAvailable());
        EXPECT_EQ(start->Bonus().GetReward(), nullptr);
        EXPECT_EQ(start->Bonus().Day(), -1);
        // All three calls above test the configuration, but the model logs the error only the
        // first time.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].message.find("totalDays is " + std::to_string(days)),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace VarnFramework::DailyBonus
