// The window canvas and its fade layer.
//
// WindowCanvas marks the object under which windows live. WindowFade is the image on that canvas
// that sits just under the top window: it dims what lies below (by the top window's fade mode),
// catches touches while the top window blocks input, and on a touch calls OnClick when the top
// window may be closed that way (the window model then hides it). With no window shown it fades
// out and is disabled. Its fades run on unscaled time. WindowFadeBackHandler, on the same object,
// is enabled exactly while the fade is shown, so the back key closes the top window exactly when
// a touch on the fade would.
#pragma once

#include "framework/back_handler.h"
#include "framework/callback_list.h"
#include "framework/window.h"
#include "platform/input/pointer_handlers.h"
#include "platform/ui/image.h"

namespace VarnFramework::Windows {

class WindowCanvas final : public platform::Component {
  public:
    platform::Transform& WindowParent() { return transform(); }
};

class WindowFade final : public platform::Component, public platform::IPointerClickHandler {
  public:
    static constexpr float SHOW_DELAY = 0.1f;

    float fadeDuration = 0.15f;
    float fadeAmount = 0.5f;
    CallbackList<> OnShow;
    CallbackList<> OnHide;
    CallbackList<> OnClick;

    bool HideOnClick() const { return hideOnClick; }
    // Places the layer under the top window and fades to the top window's mode.
    void Refresh(int windowsCount, Window* topWindow);

    void OnPointerClick(const platform::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    platform::Image* image = nullptr;
    bool hideOnClick = false;
};

class WindowFadeBackHandler final : public Tabs::BackHandler {
  public:
    void Back() override;

  protected:
    void Awake() override;

  private:
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    WindowFade* fade = nullptr;
};

}  // namespace VarnFramework::Windows
