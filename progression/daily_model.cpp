#include "progression/daily_model.h"

#include "core/log.h"

namespace VarnFramework::Daily {

bool DailyModel::RecordWin(DailyDate day) {
    if (!RecordDailyWin(save, day))
        return false;
    Save();
    Log("[Daily] " + FormatDailyDate(day) + " solved; streak " + std::to_string(save.streak) + ".");
    OnRefresh.Raise();
    return true;
}

void RecordDailyWinCommand::Execute() {
    if (DailyModel::playing && winData->packID < 0)
        dailyModel->RecordWin(*DailyModel::playing);
}

}  // namespace VarnFramework::Daily
