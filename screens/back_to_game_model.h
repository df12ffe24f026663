// The back-to-game banner's rules: DELAY seconds after the player leaves the gameplay screen for
// another screen the banner is shown (ShowBackToGameSignal), at most NUM_VIEWS times in the life
// of the installation ("BackToGame.ViewCounter" counts the showings). Any screen change and any
// pack opened hides it (HideBackToGameSignal) and cancels a showing still waiting, which then
// does not count.
//
// One instance in the context, started once by its module (Init). Main thread only.
#pragma once

#include "core/scoped_connection.h"
#include "framework/custom_pp.h"
#include "framework/injection_container.h"
#include "framework/level_pack_signals.h"
#include "framework/tab_signals.h"
#include "framework/varn_signal.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::BackToGame {

class ShowBackToGameSignal final : public Context::VarnSignal<> {};
class HideBackToGameSignal final : public Context::VarnSignal<> {};

class BackToGameModel final : public Context::Injectable {
  public:
    static constexpr int NUM_VIEWS = 3;
    static constexpr float DELAY = 3.0f;

    ~BackToGameModel() override;

    void Init();

  private:
    void OnTabShowing(const Tabs::TabType& tab);
    void OnShowLevelPack(const int& packID, const float& posY);
    void Reset();
    platform::Routine ShowLater();

    Context::Inject<ShowBackToGameSignal> showBackToGame{this};
    Context::Inject<HideBackToGameSignal> hideBackToGame{this};
    Context::Inject<Tabs::TabShowingSignal> tabShowing{this};
    Context::Inject<LevelPacks::ShowLevelPackSignal> showLevelPack{this};

    Storage::IntPP viewCounter{"BackToGame.ViewCounter", 0};
    platform::RoutineHandle pending;
    Tabs::TabType currentTab = Tabs::TabType::Gameplay;
    ScopedConnection tabConnection;
    ScopedConnection packConnection;
};

}  // namespace VarnFramework::BackToGame
