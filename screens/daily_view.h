// The daily puzzle's line on the play screen: while the daily is played, its date and the
// player's streak, under the level name's place; empty otherwise. DailyMediator fills it from
// the DailyModel and again after each recorded win. Its lines are in the player's language.
#pragma once

#include <string>

#include "core/scoped_connection.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "platform/ui/text.h"
#include "progression/daily_model.h"
#include "progression/gameplay_signals.h"

namespace VarnFramework::Daily {

// In English "Daily 2026-12-24", then "Solved · streak 3" or "Streak 2" (the streak so far).
std::string DailyTitle(DailyDate day);
std::string DailyStatus(bool solved, int streak);
// The level packs card's line: "Solved" or "Not solved yet".
std::string DailyCardStatus(bool solved);

class DailyView final : public VarnView {
  public:
    platform::Text* title = nullptr;
    platform::Text* status = nullptr;
    // The level name's text, blanked while the daily is shown in its place.
    platform::Text* levelName = nullptr;
    void Show(const std::string& titleText, const std::string& statusText);
};

class DailyMediator final : public Context::VarnMediator<DailyView> {
  public:
    void OnRegister() override;
    void OnRemove() override {
        connection = {};
        loaded = {};
    }

  private:
    void Refresh();
    // A catalogue level replaces the daily.
    void OnGameplayLoaded(const Gameplay::Level&);

    Context::Inject<DailyModel> dailyModel{this};
    Context::Inject<Gameplay::GameplayLoadedSignal> gameplayLoaded{this};
    ScopedConnection connection;
    ScopedConnection loaded;
};

}  // namespace VarnFramework::Daily
