/*
 * Fades the backdrop to black for the gameplay tab and back to its first colour for the others.
 * Awake reads that colour from the scene, and the mediator applies it at once on registration.
 * Without a background, Awake logs an error and SetBackgroundColor does nothing.
 */
#include "screens/marketplace_camera.h"

#include "core/log.h"
#include "framework/ui_tweens.h"

namespace VarnFramework::Marketplace {

void FrameworkCamera::Awake() {
    if (background)
        startColor = background->color;
    else
        LogError("[Marketplace] The framework camera has no background to colour.");
    VarnView::Awake();
}

void FrameworkCamera::SetBackgroundColor(platform::Color color, bool animated) {
    if (!background)
        return;
    // An unfinished fade would go on writing its own colour over the new one, even after an
    // immediate change.
    Tweens().KillTarget(static_cast<const platform::Graphic*>(background));
    if (animated)
        TweenColor(*background, color, COLOR_DURATION);
    else
        background->color = color;
}

void FrameworkCameraMediator::OnRegister() {
    tabShowing = tabShowingSignal->Connect<&FrameworkCameraMediator::OnTabShowing>(this);
    view->SetBackgroundColor(view->StartColor(), false);
}

void FrameworkCameraMediator::OnTabShowing(Tabs::TabType tab) {
    view->SetBackgroundColor(
        tab == Tabs::TabType::Gameplay ? platform::Color{0, 0, 0, 1} : view->StartColor(), true);
}

}  // namespace VarnFramework::Marketplace
