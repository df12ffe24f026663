/*
 * Holds the hint switch and drives the delayed prompt: toggling, a level load and the gameplay tab
 * end in RefreshCTA, which cancels any pending routine and starts a new one only while the hint is
 * off.
 */
#include "progression/hints_model.h"

#include "framework/routine_runner.h"

namespace VarnFramework::Gameplay {

HintsModel::~HintsModel() {
    RoutineRunner::StopRoutine(cta);
}

void HintsModel::Init() {
    gameplayLoaded->AddListener<&HintsModel::OnGameplayLoaded>(this);
    tabShown->AddListener<&HintsModel::OnTabShown>(this);
}

void HintsModel::ToggleHint() {
    const bool wasOn = isHintActive;
    isHintActive = !isHintActive;
    if (wasOn)
        hintDeactivated->Dispatch();
    else
        hintActivated->Dispatch();
    // Set only after the dispatch: while that runs, WasHintActivated() is still false on the first
    // switch-on in a level.
    if (isHintActive)
        wasHintActivated = true;
    RefreshCTA();
}

void HintsModel::OnGameplayLoaded(const Level& level) {
    const bool otherLevel = level != currentLevel;
    if (isHintActive) {
        if (otherLevel)
            ToggleHint();
        else
            hintActivated->Dispatch();
    }
    if (otherLevel)
        wasHintActivated = false;
    currentLevel = level;
    RefreshCTA();
}

void HintsModel::OnTabShown(const Tabs::TabType& tab) {
    if (tab == Tabs::TabType::Gameplay)
        RefreshCTA();
    else
        StopCTA();
}

void HintsModel::RefreshCTA() {
    StopCTA();
    if (!isHintActive)
        cta = RoutineRunner::StartRoutine(CallToAction());
}

void HintsModel::StopCTA() {
    RoutineRunner::StopRoutine(cta);
    cta = {};
    hintsCTARefresh->Dispatch(false);
}

platform::Routine HintsModel::CallToAction() {
    co_await platform::WaitSeconds(CTA_DELAY);
    // Emptied before the dispatch, so a ToggleHint called during it does not stop this routine
    // through its own handle.
    cta = {};
    hintsCTARefresh->Dispatch(true);
}

}  // namespace VarnFramework::Gameplay
