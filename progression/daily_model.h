// VarnFramework::Daily::DailyModel: the daily puzzle's progress, stored under "Daily.Save" (see
// progression/daily_save.h): the days solved and the streak. A win while the daily is played is
// recorded here (RecordDailyWinCommand), and OnRefresh follows each recorded day.
//
// The date played this run is set before the context starts (varn --daily) and stays for the
// run; none when the daily is not being played. One instance, made and injected by the context,
// living for the whole run. Main thread only.
#pragma once

#include <optional>

#include "core/callback.h"
#include "framework/injection_container.h"
#include "framework/json_save.h"
#include "framework/varn_command.h"
#include "progression/daily_save.h"
#include "progression/gameplay_win_data.h"

namespace VarnFramework::Daily {

class DailyModel final : public Storage::JSONSave<DailySave>, public Context::Injectable {
  public:
    static constexpr const char* SAVE_KEY = "Daily.Save";
    static inline std::optional<DailyDate> playing;

    DailyModel() : JSONSave(SAVE_KEY) {}

    // False, storing nothing, for a day solved already.
    bool RecordWin(DailyDate day);
    bool IsSolved(DailyDate day) const { return IsDailySolved(save, day); }
    int Streak(DailyDate today) const { return CurrentDailyStreak(save, today); }

    // Makes `day` the daily played from now on: searches its level among the sets and hands it
    // to the board (VarnApi::dailyLevel) with no catalogue level current. Throws
    // std::runtime_error as FindDailyLevel does.
    static void Choose(DailyDate day, const std::vector<LevelGeneratorParameters>& sets);

    Callback<> OnRefresh;
};

// GameplayWonSignal(win) -> records the day when the won level is the daily one (a level outside
// the catalogue while a date is played).
class RecordDailyWinCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<Gameplay::GameplayWinData> winData{this};
    Context::Inject<DailyModel> dailyModel{this};
};

}  // namespace VarnFramework::Daily
