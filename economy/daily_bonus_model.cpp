/*
 * Offers and grants the daily rewards. GetReward picks one and keeps it in memory; ClaimReward
 * grants that pick and stores the day and index from which the next offer is worked out. A claim
 * therefore needs an earlier GetReward in the same run.
 */
#include "economy/daily_bonus_model.h"

#include "core/log.h"

namespace VarnFramework::DailyBonus {

void DailyBonusModel::PostConstruct() {
    // 0 is the stored default and no real day, so it marks a first start.
    if (dayOfYear == 0)
        dayOfYear.SetValue(Today());
}

bool DailyBonusModel::ConfigUsable() const {
    if (config->TotalDays() >= DailyBonusConfig::MIN_TOTAL_DAYS)
        return true;
    if (!refusedConfigLogged)
        LogError("[DailyBonus] totalDays is " + std::to_string(config->TotalDays()) +
                 ", at least " + std::to_string(DailyBonusConfig::MIN_TOTAL_DAYS) +
                 " are needed; no daily bonus is offered.");
    refusedConfigLogged = true;
    return false;
}

// With 7 rewards and index 6 claimed, 6 + 1 < 7 fails and the sequence is over.
bool DailyBonusModel::IsAvailable() const {
    return ConfigUsable() && Today() != dayOfYear && claimedDay < config->TotalDays() &&
           claimedRewardIndex + 1 < config->NumRewards();
}

int DailyBonusModel::Day() const {
    return IsAvailable() ? claimedDay + 1 : -1;
}

const DailyBonusRewardData* DailyBonusModel::GetReward() {
    if (!IsAvailable())
        return nullptr;
    if (currentReward)
        return &*currentReward;
    for (int index = claimedRewardIndex + 1; index < config->NumRewards(); ++index) {
        const DailyBonusRewardData& reward = *config->GetReward(index);
        // Owned skins are passed over without using up a day, so the index can run ahead of the
        // day.
        if (reward.type == DailyBonusRewardType::Skin &&
            economyModel->IsSkinUnlocked(reward.skinID))
            continue;
        currentReward = reward;
        currentReward->day = claimedDay + 1;
        currentReward->rewardIndex = index;
        return &*currentReward;
    }
    return nullptr;
}

bool DailyBonusModel::ClaimReward() {
    if (!currentReward)
        return false;
    // Copied because the reset on the next line destroys the pick.
    const DailyBonusRewardData reward = *currentReward;
    currentReward.reset();
    if (reward.type == DailyBonusRewardType::Skin) {
        if (economyModel->TryUnlockSkin(reward.skinID))
            economyModel->SetActiveSkin(reward.skinID);
    } else {
        economyModel->AddHints(reward.hintsAmount);
    }
    dayOfYear.SetValue(Today());
    claimedDay.SetValue(reward.day);
    claimedRewardIndex.SetValue(reward.rewardIndex);
    return true;
}

}  // namespace VarnFramework::DailyBonus
