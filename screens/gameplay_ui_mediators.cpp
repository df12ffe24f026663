/*
 * Feeds the play screen's HUD from the level signals and the progress models, and turns touches on
 * its buttons into signals or a window. Handlers connected in OnRegister run on each announcement
 * and push fresh values into the view, so the views never ask for state themselves. The hints and
 * restart buttons leave the work to whoever listens to their signals.
 */
#include "screens/gameplay_ui_mediators.h"

#include "analytics/analytics_data_helper.h"
#include "board/varn_api.h"
#include "screens/result_window.h"

namespace VarnFramework::Gameplay::UI {

void GameplayUIMediator::OnRegister() {
    connections.push_back(tabShown->Connect<&GameplayUIMediator::OnTabShown>(this));
    connections.push_back(gameplayWon->Connect<&GameplayUIMediator::OnGameplayWon>(this));
    connections.push_back(gameplayLoaded->Connect<&GameplayUIMediator::OnGameplayLoaded>(this));
}

void GameplayStarsMediator::OnRegister() {
    connections.push_back(gameplayLoaded->Connect<&GameplayStarsMediator::OnGameplayLoaded>(this));
    connections.push_back(starsChanged->Connect<&GameplayStarsMediator::OnStarsChanged>(this));
}

void GameplayStarsMediator::OnGameplayLoaded(const Level& level) {
    // Null for a level outside the catalogue, which is why both handlers that look a record up
    // test it before use.
    const LevelPackEntry* entry = levelPacksModel->Config().GetLevel(level.first(), level.second());
    // The daily offers its board's stars; a generated level's are known once it is built.
    const bool daily = GameplayModel::IsOutside(level) && VarnApi::dailyLevel;
    // A new board starts with none collected: a record offering 3 stars shows 0 of 3. With neither
    // a record nor a daily the total is 0 until StarsChangedSignal brings one.
    view->SetStars(0, entry ? entry->Stars() : daily ? VarnApi::dailyLevel->stars : 0);
}

void HintsButtonMediator::OnRegister() {
    KeepConnection(economyModel->OnHintsRefresh.Connect<&HintsButtonMediator::RefreshCount>(this));
    KeepConnection(gameplayLoaded->Connect<&HintsButtonMediator::OnGameplayLoaded>(this));
    KeepConnection(hintsCTARefresh->Connect<&HintsButtonMediator::OnCTA>(this));
    VarnButtonMediator::OnRegister();
    // The signals report later changes only, so the count and the active look are read once here.
    RefreshCount();
    RefreshActive();
}

void HintsButtonMediator::OnGameplayLoaded(const Level& level) {
    const LevelPackEntry* entry =
        gameplayModel->LevelPacks().Config().GetLevel(level.first(), level.second());
    // A level without a record keeps the button; only a record marked as a tutorial hides it.
    view->gameObject().SetActive(!entry || !entry->IsTutorial());
    RefreshActive();
}

void HintsButtonMediator::OnClick() {
    const Level& level = gameplayModel->CurrentLevel();
    // Read before the toggle is dispatched, so the event names what the click asks for: an active
    // hint gives HintsDisable.
    auto event = Analytics::AnalyticsEvent::Create(hintsModel->IsHintActive() ? "HintsDisable"
                                                                              : "HintsEnable");
    event.Parameter("packID", level.first()).Parameter("levelID", level.second());
    analyticsService->LogEvent(event);
    toggleHint->Dispatch();
    RefreshActive();
}

void RestartButtonMediator::OnClick() {
    // Set before the dispatch, so that code run by the signal already finds the restart as its
    // source.
    Analytics::AnalyticsDataHelper::gameStartSource = Analytics::GameStartSource::GameplayRestart;
    restartGameplay->Dispatch();
}

void LevelNumberMediator::OnRegister() {
    connection = gameplayLoaded->Connect<&LevelNumberMediator::OnGameplayLoaded>(this);
}

void GameplayContinueButtonMediator::OnClick() {
    view->ShowCaption(false);
    windowFactory->CreateWindow<Result::ResultWindow, Result::ResultWindowConstructor>().Show(0);
}

}  // namespace VarnFramework::Gameplay::UI
