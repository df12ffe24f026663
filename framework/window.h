// The base of every window: a view (injected and mediated like any other) that the window model
// shows on its stack and hides again. The template sets how the window treats the fade layer
// beneath it while it is on top: whether the fade catches touches (`blockInput`), how dark it gets
// (`fadeMode`) and whether a touch on it or the back key closes the window (`hideOnFadeClick`).
//
// A subclass picks its animation (GetAnimation, made once on first use) and reacts to its own
// show and hide (OnShow, OnHide). Lifetime: a scene object under the window canvas, destroyed by
// the window model when its hide animation has ended.
#pragma once

#include <memory>
#include <string>

#include "framework/varn_view.h"
#include "framework/window_animations.h"
#include "platform/ui/canvas_group.h"

namespace VarnFramework::Windows {

enum class WindowFadeMode { None = 0, Fade = 1, Full = 2 };

class Window : public VarnView {
  public:
    bool blockInput = true;
    WindowFadeMode fadeMode = WindowFadeMode::Fade;
    bool hideOnFadeClick = false;

    // The window's canvas group, looked up once; null when it has none.
    platform::CanvasGroup* CanvasGroup();
    // The class name, as logs and scripted play name the window ("SettingsWindow").
    std::string ClassName() const;

    // Start the animation and call OnShow / OnHide; give the animation's length in seconds.
    float AnimateShow();
    float AnimateHide();

  protected:
    // A DefaultWindowAnimation on the window's own rectangle and canvas group unless overridden.
    virtual std::unique_ptr<IWindowAnimation> GetAnimation();
    virtual void OnShow() {}
    virtual void OnHide() {}

  private:
    IWindowAnimation& Animation();

    std::unique_ptr<IWindowAnimation> animation;
    platform::CanvasGroup* canvasGroup = nullptr;
    bool initialized = false;
};

}  // namespace VarnFramework::Windows
