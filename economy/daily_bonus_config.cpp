/*
 * Looks up a reward by index; the pointer is into the list itself.
 */
#include "economy/daily_bonus_config.h"

namespace VarnFramework::DailyBonus {

const DailyBonusRewardData* DailyBonusConfig::GetReward(int index) const {
    if (index < 0 || index >= NumRewards())
        return nullptr;
    return &rewards[static_cast<size_t>(index)];
}

}  // namespace VarnFramework::DailyBonus
