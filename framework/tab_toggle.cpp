/*
 * Drives the look of the tab bar's toggles and the back key handling tied to them. Screen changes
 * reach a toggle through TabToggleMediator, which sets the gameplay look and the active state; a
 * real change of either ends in Refresh, which rebuilds one sequence from both flags. The
 * highlight animates apart from that sequence, with tweens aimed at its own transform and canvas
 * group. TabToggleBackMediator hears the same screen signal but touches just the BackHandler.
 */
#include "framework/tab_toggle.h"

#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::Tabs {
namespace {

using platform::Color;
using platform::Ease;
using platform::Vector3;

constexpr float DURATION = TabAnimationConst::TOGGLE_ON_DURATION;
constexpr float INACTIVE_GAMEPLAY_ALPHA = 0.7f;

}  // namespace

void TabActiveBg::Show() {
    // Stops a Hide still under way, so that two tweens do not write the scale at once. The canvas
    // group is a separate target and needs its own kill below.
    Tweens().KillTarget(transform());
    Tweens().Scale(transform(), 1, DURATION).SetEase(Ease::OutBack);
    if (auto* group = gameObject().GetComponent<platform::CanvasGroup>()) {
        Tweens().KillTarget(static_cast<const void*>(group));
        TweenAlpha(*group, 1, DURATION);
    }
}

void TabActiveBg::Hide() {
    Tweens().KillTarget(transform());
    Tweens().Scale(transform(), 0, DURATION);
    if (auto* group = gameObject().GetComponent<platform::CanvasGroup>()) {
        Tweens().KillTarget(static_cast<const void*>(group));
        // The fade takes 0.1 s against 0.2 s for the shrinking, so the highlight is transparent
        // half way through.
        TweenAlpha(*group, 0, FADE_OUT_DURATION);
    }
}

void TabActiveBg::SetGameplayMode(bool gameplay) {
    if (gameplayGO)
        gameplayGO->SetActive(gameplay);
    if (menuGO)
        menuGO->SetActive(!gameplay);
}

// Highlight and title start at scale 0 here because isActive starts false: a first
// SetActive(false) returns early and would not shrink them.
void TabToggle::Awake() {
    if (activeBg)
        activeBg->transform().SetLocalScale(Vector3(0, 0, 1));
    if (title)
        title->transform().SetLocalScale(Vector3(0, 0, 1));
    VarnButton::Awake();
}

std::string TabToggle::ButtonName() const {
    return "TabToggle:" + TabTypeName(tabType);
}

void TabToggle::SetActive(bool active) {
    if (active == isActive)
        return;
    isActive = active;
    Refresh();
}

void TabToggle::SetColors(Color normal, Color active) {
    normalColor = normal;
    activeColor = active;
    // Set at once and in either state, since the title is visible only while the toggle is lifted.
    if (title)
        title->color = activeColor;
    Refresh();
}

void TabToggle::SetGameplayMode(bool gameplay) {
    // Drops a switch still waiting for its frame. Calling with true and then false in one frame
    // keeps the menu look: the second call finds isGameplay still false and changes nothing.
    StopRoutine(modeChange);
    if (gameplay)
        modeChange = StartRoutine(EnterGameplayMode());
    else
        ApplyGameplayMode(false);
}

platform::Routine TabToggle::EnterGameplayMode() {
    co_await platform::NextFrame();
    ApplyGameplayMode(true);
}

void TabToggle::ApplyGameplayMode(bool gameplay) {
    if (gameplay == isGameplay)
        return;
    isGameplay = gameplay;
    if (activeBg)
        activeBg->SetGameplayMode(gameplay);
    Refresh();
}

void TabToggle::Refresh() {
    animation.Kill();
    animation = Tweens().CreateSequence().SetTarget(*this);
    if (activeBg)
        isActive ? activeBg->Show() : activeBg->Hide();
    // The eases below follow isActive, not lifted, so an active toggle that enters the gameplay
    // look drops its icon and title with OutBack.
    const bool lifted = isActive && !isGameplay;
    if (title) {
        animation.Join(Tweens()
                           .Scale(title->transform(), lifted ? 1.0f : 0.0f, DURATION)
                           .SetEase(isActive ? Ease::OutBack : platform::DEFAULT_EASE));
    }
    if (icon) {
        animation.Join(Tweens()
                           .LocalMoveY(icon->transform(), lifted ? ICON_LIFT : 0, DURATION)
                           .SetEase(isActive ? Ease::OutBack : platform::DEFAULT_EASE));
        const Color color =
            isActive
                ? (isGameplay ? Color::white() : activeColor)
                : (isGameplay ? Color::white().WithAlpha(INACTIVE_GAMEPLAY_ALPHA) : normalColor);
        animation.Join(TweenColor(*icon, color, DURATION));
    }
}

void TabToggleMediator::OnRegister() {
    KeepConnection(tabShowing->Connect<&TabToggleMediator::OnTabShowing>(this));
    VarnButtonMediator::OnRegister();
}

void TabToggleMediator::OnTabShowing(TabType tab) {
    // On leaving gameplay the menu look applies at once, so SetActive animates with it. On
    // entering, SetActive still uses the old look and the switch follows a frame later.
    view->SetGameplayMode(tab == TabType::Gameplay);
    view->SetActive(tab == view->tabType);
}

void TabToggleMediator::OnClick() {
    if (!tabModel->ShowTab(view->tabType, true) && view->tabType == TabType::LevelPacks)
        hideLevelPack->Dispatch();
}

void TabToggleBackMediator::OnRegister() {
    tabShowing->AddListener<&TabToggleBackMediator::OnTabShowing>(this);
    showLevelPack->AddListener<&TabToggleBackMediator::OnShowLevelPack>(this);
    hideLevelPack->AddListener<&TabToggleBackMediator::Refresh>(this);
}

void TabToggleBackMediator::OnRemove() {
    // Must mirror OnRegister pair by pair; a listener left behind would be called on a removed
    // mediator.
    tabShowing->RemoveListener<&TabToggleBackMediator::OnTabShowing>(this);
    showLevelPack->RemoveListener<&TabToggleBackMediator::OnShowLevelPack>(this);
    hideLevelPack->RemoveListener<&TabToggleBackMediator::Refresh>(this);
}

void TabToggleBackMediator::Refresh() {
    // Reads the model instead of the signal's argument, so that hideLevelPack can call it too.
    // currentTab must therefore hold the new screen before tabShowing is dispatched.
    if (auto* handler = view->gameObject().GetComponent<BackHandler>())
        handler->SetEnabled(tabModel->currentTab != TabType::Gameplay);
}

void TabToggleBackMediator::OnShowLevelPack(int, float) {
    if (auto* handler = view->gameObject().GetComponent<BackHandler>())
        handler->SetEnabled(false);
}

}  // namespace VarnFramework::Tabs
