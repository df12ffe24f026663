// The daily puzzle's stored record ("Daily.Save"), in the form
//     {"solvedDays":["2026-12-23","2026-12-24"],"streak":2}
// solvedDays holds each solved date once, oldest first; streak is the run of consecutive solved
// days that ends at the latest solved day. Dates in the list that cannot be read (a damaged
// record) are dropped at the next win and never counted. Plain record owned by its model.
#pragma once

#include <string>
#include <vector>

#include "progression/daily_level.h"

struct DailySave {
    std::vector<std::string> solvedDays;
    int streak = 0;

    template <class V>
    void Fields(V& v) {
        v("solvedDays", solvedDays);
        v("streak", streak);
    }
};

// Records the day as solved and works the streak out again; false, changing nothing, when the
// day was already solved.
bool RecordDailyWin(DailySave& save, DailyDate day);
bool IsDailySolved(const DailySave& save, DailyDate day);
// The streak as the player sees it today: the stored run while its last day is today or
// yesterday, 0 once a day has been missed.
int CurrentDailyStreak(const DailySave& save, DailyDate today);
