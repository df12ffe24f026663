#include "screens/daily_card.h"

#include "core/log.h"
#include "framework/routine_runner.h"
#include "generation/level_generator_parameters.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"
#include "progression/gameplay_model.h"
#include "screens/daily_view.h"

namespace VarnFramework::Daily {

void DailyCardMediator::OnRegister() {
    VarnButtonMediator::OnRegister();
    refresh = dailyModel->OnRefresh.Connect<&DailyCardMediator::Refresh>(this);
    Refresh();
}

void DailyCardMediator::OnRemove() {
    refresh = {};
    VarnButtonMediator::OnRemove();
}

void DailyCardMediator::Refresh() {
    const DailyDate today = LocalDailyDate(clock->Now());
    view->title->text = DailyTitle(today);
    view->status->text = DailyCardStatus(dailyModel->IsSolved(today));
}

void DailyCardMediator::OnClick() {
    const DailyDate today = LocalDailyDate(clock->Now());
    try {
        DailyModel::Choose(today, LoadLevelGeneratorParameterSets(DefaultParameterSetFolder()));
    } catch (const std::runtime_error& error) {
        LogError(std::string("[Daily] ") + error.what());
        return;
    }
    dailyModel->OnRefresh.Raise();
    showTab->Dispatch(Tabs::TabType::Gameplay);
    RoutineRunner::StartRoutine(LoadBoardAfterTheSlide());
}

// As a catalogue level loads: once the play screen stands where it is drawn, so that the board
// takes its free area from there.
platform::Routine DailyCardMediator::LoadBoardAfterTheSlide() {
    co_await platform::WaitSeconds(Gameplay::GameplayModel::OVERLAY_FADE_SECONDS);
    platform::Engine::Current().scenes().LoadScene(Gameplay::GameplayModel::GAMEPLAY_SCENE);
}

}  // namespace VarnFramework::Daily
