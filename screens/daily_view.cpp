/*
 * Builds the daily's localized lines and keeps the play screen's line in step with
 * DailyModel::playing. The mediator redraws on registering, on the model's refresh and on a loaded
 * level, and Refresh reads the day anew each time.
 */
#include "screens/daily_view.h"

#include "localization/localization_model.h"
#include "progression/gameplay_model.h"

namespace VarnFramework::Daily {

std::string DailyTitle(DailyDate day) {
    return Localization::LocalizationModel::Shared().FormatString("IDS_DAILY_TITLE",
                                                                  FormatDailyDate(day));
}

std::string DailyStatus(bool solved, int streak) {
    return Localization::LocalizationModel::Shared().FormatString(
        solved ? "IDS_DAILY_SOLVED_STREAK" : "IDS_DAILY_STREAK", std::to_string(streak));
}

std::string DailyCardStatus(bool solved) {
    return Localization::LocalizationModel::Shared().GetString(solved ? "IDS_DAILY_SOLVED"
                                                                      : "IDS_DAILY_NOT_SOLVED");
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

void DailyMediator::OnGameplayLoaded(const Gameplay::Level& level) {
    // The daily is itself loaded as an outside level, so such a level must leave the day set;
    // another kind clears it before the line is redrawn.
    if (!Gameplay::GameplayModel::IsOutside(level))
        DailyModel::playing.reset();
    Refresh();
}

void DailyMediator::Refresh() {
    const auto day = DailyModel::playing;
    if (!day) {
        // Without a daily both lines go blank and the level's name is left as it is.
        view->Show("", "");
        return;
    }
    if (view->levelName)
        view->levelName->text.clear();
    view->Show(DailyTitle(*day), DailyStatus(dailyModel->IsSolved(*day), dailyModel->Streak(*day)));
}

}  // namespace VarnFramework::Daily
