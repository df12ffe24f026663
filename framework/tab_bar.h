// The tab bar: the strip of screen toggles at the bottom. On the gameplay screen it becomes a
// shorter, translucent strip (260 high, white at alpha 0.15) instead of the menu bar (360 high, its
// own colour); hidden, it slides 600 below its place. Changes take 0.1 s. Switching into the
// gameplay look waits GAMEPLAY_MODE_DELAY (that is, until the next frame) unless immediate.
#pragma once

#include "framework/tab_signals.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "platform/ui/image.h"

namespace VarnFramework::Tabs {

class TabBar : public VarnView {
  public:
    static constexpr float GAMEPLAY_HEIGHT = 260;
    static constexpr float MENU_HEIGHT = 360;
    static constexpr float HIDDEN_Y = -600;
    static constexpr float DURATION = 0.1f;

    platform::Image* background = nullptr;  // set in the scene
    // Set in the scene when the bar stands on the screen's bottom safe margin: a strip under the
    // bar, down to the screen's edge, that takes the background's colour with it.
    platform::Image* marginFill = nullptr;

    void SetGameplayMode(bool gameplay, bool immediate);
    void SetVisible(bool visible) { isVisible = visible; }
    void Refresh();
    bool IsGameplay() const { return isGameplay; }

  protected:
    void Awake() override;

  private:
    platform::Routine EnterGameplayMode();

    bool isGameplay = false;
    bool isVisible = true;
    platform::Color normalColor;
    platform::Color gameplayColor = platform::Color::white().WithAlpha(0.15f);
    platform::RoutineHandle modeChange;
};

// Follows the screen changes. Whether the bar is shown at all is the tutorial feature's to say
// (screens/tab_bar_ftue_mediator.h); the bar starts shown.
class TabBarMediator final : public Context::VarnMediator<TabBar> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    void OnTabShowing(TabType tab) { view->SetGameplayMode(tab == TabType::Gameplay, false); }

    Context::Inject<TabShowingSignal> tabShowing{this};
};

}  // namespace VarnFramework::Tabs
