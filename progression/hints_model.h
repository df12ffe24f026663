// VarnFramework::Gameplay::HintsModel: the hint switch (not the board's hint solver). It knows
// whether the on-board hint is on, whether it has been paid for in this level, and runs the call
// to action: 15 s after a level loads (or the gameplay tab shows) with the hint off, the hints
// button is asked to pulse (HintsCTARefreshSignal(true)); any change stops it (false).
//
// Paying: the first switch-on in a level costs a hint (ToggleHintCommand asks the economy);
// switching off and on again, also after a restart, is free; loading another level switches the
// hint off and makes it cost again. A restart with the hint on shows it again on the new board.
//
// One instance, made and injected by the context; Init() is called once by the gameplay module.
// Main thread only.
#pragma once

#include "framework/injection_container.h"
#include "framework/tab_signals.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"
#include "progression/gameplay_signals.h"

namespace VarnFramework::Gameplay {

class HintsModel final : public Context::Injectable {
  public:
    static constexpr float CTA_DELAY = 15;

    ~HintsModel() override;

    void Init();
    void ToggleHint();

    bool IsHintActive() const { return isHintActive; }
    bool WasHintActivated() const { return wasHintActivated; }

  private:
    void OnTabShown(const Tabs::TabType& tab);
    void OnGameplayLoaded(const Level& level);
    void RefreshCTA();
    void StopCTA();
    platform::Routine CallToAction();

    Context::Inject<HintActivatedSignal> hintActivated{this};
    Context::Inject<HintDeactivatedSignal> hintDeactivated{this};
    Context::Inject<GameplayLoadedSignal> gameplayLoaded{this};
    Context::Inject<HintsCTARefreshSignal> hintsCTARefresh{this};
    Context::Inject<Tabs::TabShownSignal> tabShown{this};

    Level currentLevel{-1, -1};
    bool wasHintActivated = false;
    bool isHintActive = false;
    platform::RoutineHandle cta;
};

}  // namespace VarnFramework::Gameplay
