/*
 * Chooses the day to play and hands its level to the board, then records a win on that day and
 * announces it.
 */
#include "progression/daily_model.h"

#include "board/varn_api.h"
#include "core/log.h"

namespace VarnFramework::Daily {

bool DailyModel::RecordWin(DailyDate day) {
    if (!RecordDailyWin(save, day))
        return false;
    // Stored before OnRefresh is raised, so listeners react to a day that has already been passed
    // to Save().
    Save();
    Log("[Daily] " + FormatDailyDate(day) + " solved; streak " + std::to_string(save.streak) + ".");
    OnRefresh.Raise();
    return true;
}

void DailyModel::Choose(DailyDate day, const std::vector<LevelGeneratorParameters>& sets) {
    // Comes first because it can throw: the board's level and `playing` then stay as they were.
    const DailyLevel daily = FindDailyLevel(day, sets);
    BakedLevelConfig level;
    level.seed = daily.seed;
    level.parametersID = daily.parametersID;
    level.stars = static_cast<int>(daily.level->starTiles.size());
    VarnApi::dailyLevel = level;
    VarnApi::currentLevel = {-1, -1};
    playing = day;
    Log("[Daily] " + FormatDailyDate(day) + ": parameter set " +
        std::to_string(daily.parametersID) + ", seed " + std::to_string(daily.seed) + ".");
}

void RecordDailyWinCommand::Execute() {
    // A negative packID marks a level outside the catalogue, so winning a catalogue level while a
    // date is set records nothing.
    if (DailyModel::playing && winData->packID < 0)
        dailyModel->RecordWin(*DailyModel::playing);
}

}  // namespace VarnFramework::Daily
