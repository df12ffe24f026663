/*
 * Works on the stored dates as a sorted set of day counts, rebuilt from the text list on each
 * call. A win rewrites the list from that set and recounts the streak; reading the streak only
 * checks whether the stored one is still current.
 */
#include "progression/daily_save.h"

#include <algorithm>
#include <set>

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The readable dates of the list, in calendar order, each once.
std::set<sys_days> SolvedDays(const DailySave& save) {
    std::set<sys_days> solved;
    for (const std::string& text : save.solvedDays)
        if (const auto date = ParseDailyDate(text))
            solved.insert(sys_days(*date));
    return solved;
}

std::optional<sys_days> LastSolvedDay(const DailySave& save) {
    const std::set<sys_days> solved = SolvedDays(save);
    if (solved.empty())
        return std::nullopt;
    return *solved.rbegin();
}

}  // namespace

bool RecordDailyWin(DailySave& save, DailyDate day) {
    std::set<sys_days> solved = SolvedDays(save);
    if (!solved.insert(sys_days(day)).second)
        return false;
    save.solvedDays.clear();
    for (const sys_days date : solved)
        save.solvedDays.push_back(FormatDailyDate(DailyDate(date)));
    // Counts back from the latest solved day, not from `day`: with the 20th, 22nd and 23rd solved
    // the streak is 2, and solving the 21st afterwards makes it 4.
    save.streak = 0;
    for (sys_days date = *solved.rbegin(); solved.contains(date); date -= days(1))
        ++save.streak;
    return true;
}

bool IsDailySolved(const DailySave& save, DailyDate day) {
    return SolvedDays(save).contains(sys_days(day));
}

int CurrentDailyStreak(const DailySave& save, DailyDate today) {
    const std::optional<sys_days> last = LastSolvedDay(save);
    // With the 23rd solved last, the streak still stands on the 24th and drops to 0 on the 25th.
    if (!last || *last < sys_days(today) - days(1))
        return 0;
    return std::max(save.streak, 0);
}
