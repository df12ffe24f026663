// DailyBonusModel: one reward a calendar day for the configured number of claiming days. Three
// stored values carry the sequence across runs: the index of the last reward claimed
// ("DailyBonus.ClaimedRewardIndex", -1), the last day claimed ("DailyBonus.ClaimedDay", days
// count from 1) and the local day of the year of the last claim or of the first start
// ("DailyBonus.DayOfYear"). The reward picked for the window now shown is kept in memory only: a
// window closed without a claim leaves the day unclaimed.
//
// The first start stores today, so the first bonus comes on the next calendar day. Only the day
// of the year is compared: a return on the same day of the next year counts as the same day.
// After totalDays claims, or once the last reward is claimed, no bonus is offered ever again.
// A configuration with fewer than two days offers none (its timeline would divide by zero): an
// error line says so, once.
//
// One instance, made and injected by the context (it needs its config, the economy and the
// clock), living for the whole run. Main thread only.
#pragma once

#include <optional>

#include "economy/daily_bonus_config.h"
#include "economy/economy_model.h"
#include "framework/custom_pp.h"
#include "framework/injection_container.h"
#include "platform/device/clock.h"

namespace VarnFramework::DailyBonus {

class DailyBonusModel final : public Context::Injectable {
  public:
    static constexpr const char* CLAIMED_REWARD_INDEX_KEY = "DailyBonus.ClaimedRewardIndex";
    static constexpr const char* CLAIMED_DAY_KEY = "DailyBonus.ClaimedDay";
    static constexpr const char* DAY_OF_YEAR_KEY = "DailyBonus.DayOfYear";

    // Stores today's day of the year on the first start.
    void PostConstruct() override;

    // Today differs from the last claim's day, days and rewards remain, the config is usable.
    bool IsAvailable() const;
    // The day a claim now would be (from 1); -1 when no bonus is available.
    int Day() const;
    int TotalDays() const { return config->TotalDays(); }

    // Today's reward: the one picked already, else the next reward that is not a skin owned
    // already, with its day and index filled in. None when no bonus is available or every
    // remaining reward is an owned skin.
    const DailyBonusRewardData* GetReward();
    // Grants the picked reward (hints added, or the skin unlocked and worn), stores the claim and
    // forgets the pick; false, with nothing changed, when no reward is picked.
    bool ClaimReward();

  private:
    bool ConfigUsable() const;
    int Today() const { return clock->Local().dayOfYear; }

    Storage::IntPP claimedRewardIndex{CLAIMED_REWARD_INDEX_KEY, -1};
    Storage::IntPP claimedDay{CLAIMED_DAY_KEY, 0};
    Storage::IntPP dayOfYear{DAY_OF_YEAR_KEY, 0};
    std::optional<DailyBonusRewardData> currentReward;
    mutable bool refusedConfigLogged = false;

    Context::Inject<DailyBonusConfig> config{this};
    Context::Inject<Economy::EconomyModel> economyModel{this};
    Context::Inject<platform::IClock> clock{this};
};

}  // namespace VarnFramework::DailyBonus
