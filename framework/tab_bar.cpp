/*
 * Tweens the tab bar between its menu and gameplay looks. TabBarMediator passes each
 * TabShowingSignal to SetGameplayMode, which settles isGameplay, and Refresh animates size,
 * position and colour toward what the two flags call for.
 */
#include "framework/tab_bar.h"

#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::Tabs {

void TabBar::Awake() {
    // Read before any Refresh tints the background, as the menu look returns to this colour.
    if (background)
        normalColor = background->color;
    VarnView::Awake();
}

void TabBar::SetGameplayMode(bool gameplay, bool immediate) {
    // A pending switch is dropped first; otherwise Gameplay followed at once by LevelPacks would
    // still end in the gameplay look.
    StopRoutine(modeChange);
    if (gameplay && !immediate) {
        modeChange = StartRoutine(EnterGameplayMode());
        return;
    }
    isGameplay = gameplay;
    Refresh();
}

platform::Routine TabBar::EnterGameplayMode() {
    co_await platform::WaitSeconds(TabAnimationConst::GAMEPLAY_MODE_DELAY);
    isGameplay = true;
    Refresh();
}

void TabBar::Refresh() {
    auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect)
        return;
    // Earlier tweens on these targets are stopped, so that they do not compete with the new ones.
    Tweens().KillTarget(static_cast<const void*>(rect));
    for (platform::Image* image : {background, marginFill}) {
        if (image)
            Tweens().KillTarget(static_cast<const platform::Graphic*>(image));
    }
    TweenSize(*rect, {rect->sizeDelta.x, isGameplay ? GAMEPLAY_HEIGHT : MENU_HEIGHT}, DURATION);
    TweenAnchoredPosition(*rect, {rect->anchoredPosition.x, isVisible ? 0 : HIDDEN_Y}, DURATION);
    for (platform::Image* image : {background, marginFill}) {
        if (image)
            TweenColor(*image, isGameplay ? gameplayColor : normalColor, DURATION);
    }
}

void TabBarMediator::OnRegister() {
    tabShowing->AddListener<&TabBarMediator::OnTabShowing>(this);
    view->Refresh();
}

void TabBarMediator::OnRemove() {
    tabShowing->RemoveListener<&TabBarMediator::OnTabShowing>(this);
}

}  // namespace VarnFramework::Tabs
