/*
 * Fills the card from the local date, and on a press chooses today's daily, tells the model's
 * listeners, then asks for an outside level and the gameplay tab.
 */
#include "screens/daily_card.h"

#include "core/log.h"
#include "generation/level_generator_parameters.h"
#include "screens/daily_view.h"

namespace VarnFramework::Daily {

void DailyCardMediator::OnRegister() {
    VarnButtonMediator::OnRegister();
    KeepConnection(dailyModel->OnRefresh.Connect<&DailyCardMediator::Refresh>(this));
    Refresh();
}

void DailyCardMediator::Refresh() {
    const DailyDate today = LocalDailyDate(clock->Now());
    view->title->text = DailyTitle(today);
    view->status->text = DailyCardStatus(dailyModel->IsSolved(today));
}

void DailyCardMediator::OnClick() {
    // The date is read afresh, so a press after midnight opens the new day even if the card still
    // shows the old one.
    const DailyDate today = LocalDailyDate(clock->Now());
    try {
        DailyModel::Choose(today, LoadLevelGeneratorParameterSets(DefaultParameterSetFolder()));
    } catch (const std::runtime_error& error) {
        LogError(std::string("[Daily] ") + error.what());
        // Nothing is raised or loaded, so the player stays on this screen.
        return;
    }
    dailyModel->OnRefresh.Raise();
    gameplayModel->LoadOutsideLevel();
    showTab->Dispatch(Tabs::TabType::Gameplay);
}

}  // namespace VarnFramework::Daily
