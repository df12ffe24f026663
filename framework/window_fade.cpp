/*
 * Keeps the fade layer in step with the window stack: Refresh places, dims and switches it from
 * the window count and the top window, then tells its listeners. The back handler is one of them
 * and turns itself on and off that way; its Back raises the same OnClick as a touch, under the
 * same test.
 */
#include "framework/window_fade.h"

#include <algorithm>

#include "core/log.h"
#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::Windows {

void WindowFade::Awake() {
    image = gameObject().GetComponent<platform::Image>();
    if (!image) {
        LogError("[Windows] The fade layer " + gameObject().name() + " has no image.");
        return;
    }
    image->SetEnabled(false);
}

void WindowFade::Refresh(int windowsCount, Window* topWindow) {
    // With three windows the layer goes to index 2, above two of them and below the top one; the
    // max keeps an empty stack at 0.
    transform().SetSiblingIndex(std::max(windowsCount - 1, 0));
    if (!image)
        return;
    platform::Image& fade = *image;
    // A fade-out left running would disable the image under a window that has just opened.
    Tweens().KillTarget(static_cast<const platform::Graphic*>(&fade));
    if (windowsCount == 0 || !topWindow) {
        TweenAlpha(fade, 0, fadeDuration).SetUpdate(true).OnComplete([&fade] {
            fade.SetEnabled(false);
        });
        fade.catchesTouches = false;
        CallbackExtensions::Dispatch(OnHide);
        return;
    }
    // Enabled in mode None too: at alpha 0 the layer can still catch touches.
    fade.SetEnabled(true);
    const float alpha = topWindow->fadeMode == WindowFadeMode::Full   ? 1
                        : topWindow->fadeMode == WindowFadeMode::Fade ? fadeAmount
                                                                      : 0;
    TweenAlpha(fade, alpha, fadeDuration).SetDelay(SHOW_DELAY).SetUpdate(true);
    fade.catchesTouches = topWindow->blockInput;
    // Set before OnShow, so a listener that asks HideOnClick gets the new window's answer.
    hideOnClick = topWindow->hideOnFadeClick;
    CallbackExtensions::Dispatch(OnShow);
}

void WindowFade::OnPointerClick(const platform::PointerEventData&) {
    if (hideOnClick)
        CallbackExtensions::Dispatch(OnClick);
}

void WindowFadeBackHandler::Awake() {
    fade = gameObject().GetComponent<WindowFade>();
    if (!fade) {
        LogError("[Windows] The fade back handler on " + gameObject().name() + " has no fade.");
        return;
    }
    fade->OnShow.Add<&WindowFadeBackHandler::Enable>(this);
    fade->OnHide.Add<&WindowFadeBackHandler::Disable>(this);
    // Stays off until the first OnShow.
    SetEnabled(false);
}

void WindowFadeBackHandler::Back() {
    if (fade && fade->HideOnClick())
        CallbackExtensions::Dispatch(fade->OnClick);
}

}  // namespace VarnFramework::Windows
