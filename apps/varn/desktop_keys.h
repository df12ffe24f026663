// The desktop keys of the play screen: R restarts, H switches the hint, N and P go to the next
// and previous unlocked level, each through the signal the play screen's buttons raise (the view
// hears the key, its mediator dispatches). On a level outside the catalogue (--random, --daily) N
// continues as the result window's button does (a fresh generated level, or on from the daily to
// the player's own level) and P does nothing.
//
// A view of the main scene; lives for the rest of the run, its mediator as long as it.
#pragma once

#include "core/callback.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "progression/gameplay_model.h"
#include "progression/gameplay_signals.h"

namespace varn {

class DesktopKeys : public VarnFramework::VarnView {
  public:
    // A key was pressed: 'r', 'h', 'n' or 'p' as above; others are ignored.
    void OnKey(char key) { OnLevelKey.Raise(key); }
    Callback<char> OnLevelKey;
};

class DesktopKeysMediator final : public VarnFramework::Context::VarnMediator<DesktopKeys> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    using Level = VarnFramework::Gameplay::Level;
    void OnLevelKey(char key);
    void ToggleHint();
    void Step(int step);

    template <class T>
    using Inject = VarnFramework::Context::Inject<T>;
    Inject<VarnFramework::Gameplay::GameplayModel> gameplayModel{this};
    Inject<VarnFramework::Gameplay::LoadGameplaySignal> loadGameplay{this};
    Inject<VarnFramework::Gameplay::RestartGameplaySignal> restartGameplay{this};
    Inject<VarnFramework::Gameplay::ContinueGameplaySignal> continueGameplay{this};
    Inject<VarnFramework::Gameplay::ToggleHintSignal> toggleHint{this};
};

}  // namespace varn
