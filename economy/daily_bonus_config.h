// DailyBonusConfig: the daily bonus's rewards, a configuration asset
// (content/config/daily_bonus_config.json): the number of claiming days (and of day markers in the
// window) and the ordered list of rewards, one of which is picked for each claiming day.
//
// A reward gives hints (`hintsAmount`) or a catalogue skin (`skinID`); `day` and `rewardIndex`
// are not configured but filled in when the reward is picked for a day.
#pragma once

#include <string>
#include <vector>

#include "framework/abstract_config.h"

namespace VarnFramework::DailyBonus {

enum class DailyBonusRewardType { Hints = 0, Skin = 1 };

struct DailyBonusRewardData {
    DailyBonusRewardType type = DailyBonusRewardType::Hints;
    std::string skinID;   // kind Skin
    int hintsAmount = 0;  // kind Hints
    int day = 0;          // the day it is claimed on (from 1), once picked
    int rewardIndex = 0;  // its index in the list, once picked

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("skinID", skinID);
        v("hintsAmount", hintsAmount);
        v("day", day);
        v("rewardIndex", rewardIndex);
    }
};

class DailyBonusConfig final : public Config::Config<DailyBonusConfig> {
  public:
    // The timeline's fill divides by totalDays - 1: fewer days than this offer no bonus.
    static constexpr int MIN_TOTAL_DAYS = 2;

    int totalDays = 0;
    std::vector<DailyBonusRewardData> rewards;

    int TotalDays() const { return totalDays; }
    int NumRewards() const { return static_cast<int>(rewards.size()); }
    // The entry at `index`; null outside the list.
    const DailyBonusRewardData* GetReward(int index) const;

    template <class V>
    void Fields(V& v) {
        v("totalDays", totalDays);
        v("rewards", rewards);
    }
};

}  // namespace VarnFramework::DailyBonus
