#include "screens/daily_view.h"

namespace VarnFramework::Daily {

std::string DailyTitle(DailyDate day) {
    return "Daily " + FormatDailyDate(day);
}

std::string DailyStatus(bool solved, int streak) {
    const std::string count = std::to_string(streak);
    return solved ? "Solved \xC2\xB7 streak " + count : "Streak " + count;
}

std::string DailyCardStatus(bool solved) {
    return solved ? "Solved" : "Not solved yet";
}

void DailyView::Show(const std::string& titleText, const std::string& statusText) {
    title->text = titleText;
    status->text = statusText;
}

void DailyMediator::OnRegister() {
    connection = dailyModel->OnRefresh.Connect<&DailyMediator::Refresh>(this);
    loaded = gameplayLoaded->Connect<&DailyMediator::OnGameplayLoaded>(this);
    Refresh();
}

void DailyMediator::OnGameplayLoaded(const Gameplay::Level&) {
    DailyModel::playing.reset();
    Refresh();
}

void DailyMediator::Refresh() {
    const auto day = DailyModel::playing;
    if (!day) {
        view->Show("", "");
        return;
    }
    if (view->levelName)
        view->levelName->text.clear();
    view->Show(DailyTitle(*day), DailyStatus(dailyModel->IsSolved(*day), dailyModel->Streak(*day)));
}

}  // namespace VarnFramework::Daily
