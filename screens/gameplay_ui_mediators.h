// The mediators of the play screen's HUD (gameplay_ui.h). Each listens to the level lifecycle's
// signals for as long as its view lives: its connections go when it is removed.
//   GameplayUIMediator              the bar follows the tab and the win
//   GameplayStarsMediator           stars reset on load (the record's count) and follow the board
//   HintsButtonMediator             the balance, hidden on tutorial levels, the call to action;
//                                   a click raises ToggleHintSignal
//   LevelNumberMediator             the level's name on load
//   RestartButtonMediator           a click raises RestartGameplaySignal (no advert)
//   GameplayContinueButtonMediator  a touch opens the result window; no click sound
#pragma once

#include <vector>

#include "analytics/analytics_service.h"
#include "core/scoped_connection.h"
#include "economy/economy_model.h"
#include "framework/tab_signals.h"
#include "framework/varn_button_mediator.h"
#include "framework/window_factory.h"
#include "progression/daily_model.h"
#include "progression/gameplay_model.h"
#include "progression/hints_model.h"
#include "screens/gameplay_ui.h"
#include "screens/level_title.h"

namespace VarnFramework::Gameplay::UI {

class GameplayUIMediator final : public Context::VarnMediator<GameplayUIView> {
  public:
    void OnRegister() override;
    void OnRemove() override { connections.clear(); }

  private:
    void OnTabShown(const Tabs::TabType& tab) {
        view->SetGameplayTab(tab == Tabs::TabType::Gameplay);
    }
    void OnGameplayWon(const GameplayWinData&) { view->SetGameplayWon(true); }
    void OnGameplayLoaded(const Level&) { view->SetGameplayWon(false); }

    Context::Inject<Tabs::TabShownSignal> tabShown{this};
    Context::Inject<GameplayWonSignal> gameplayWon{this};
    Context::Inject<GameplayLoadedSignal> gameplayLoaded{this};
    std::vector<ScopedConnection> connections;
};

class GameplayStarsMediator final : public Context::VarnMediator<GameplayStarsView> {
  public:
    void OnRegister() override;
    void OnRemove() override { connections.clear(); }

  private:
    void OnGameplayLoaded(const Level& level);
    void OnStarsChanged(const int& stars, const int& maxStars) { view->SetStars(stars, maxStars); }

    Context::Inject<LevelPacks::LevelPacksModel> levelPacksModel{this};
    Context::Inject<GameplayLoadedSignal> gameplayLoaded{this};
    Context::Inject<StarsChangedSignal> starsChanged{this};
    std::vector<ScopedConnection> connections;
};

class HintsButtonMediator final : public VarnButtonMediator<HintsButton> {
  public:
    void OnRegister() override;

  protected:
    void OnClick() override;

  private:
    void RefreshCount() { view->SetHintCount(economyModel->NumHints()); }
    void RefreshActive() { view->SetActive(hintsModel->IsHintActive()); }
    void OnGameplayLoaded(const Level& level);
    void OnCTA(const bool& cta) { view->SetCTA(cta); }

    Context::Inject<Economy::EconomyModel> economyModel{this};
    Context::Inject<HintsModel> hintsModel{this};
    Context::Inject<GameplayModel> gameplayModel{this};
    Context::Inject<Analytics::IAnalyticsService> analyticsService{this};
    Context::Inject<ToggleHintSignal> toggleHint{this};
    Context::Inject<GameplayLoadedSignal> gameplayLoaded{this};
    Context::Inject<HintsCTARefreshSignal> hintsCTARefresh{this};
};

class LevelNumberMediator final : public Context::VarnMediator<LevelNumberView> {
  public:
    void OnRegister() override;
    void OnRemove() override { connection = {}; }

  private:
    // The daily's own lines stand in the name's place (screens/daily_view.h).
    void OnGameplayLoaded(const Level& level) {
        const bool daily = GameplayModel::IsOutside(level) && Daily::DailyModel::playing;
        view->SetLevelName(daily ? "" : LevelTitle(level));
    }

    Context::Inject<GameplayLoadedSignal> gameplayLoaded{this};
    ScopedConnection connection;
};

class RestartButtonMediator final : public VarnButtonMediator<RestartButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<RestartGameplaySignal> restartGameplay{this};
};

class GameplayContinueButtonMediator final : public VarnButtonMediator<GameplayContinueButton> {
  protected:
    void OnClick() override;
    void PlayClickSFX() override {}

  private:
    Context::Inject<Windows::WindowFactory> windowFactory{this};
};

}  // namespace VarnFramework::Gameplay::UI
