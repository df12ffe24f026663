// The close button of a window: a click hides its window through the window model (and plays the
// button's click sound). Its window is `parentWindow` when the template sets it, otherwise the
// nearest object with a Window from the button's own object upwards, the root object of the
// hierarchy excluded. A second click on a window already hiding does nothing.
#pragma once

#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/window.h"
#include "framework/window_model.h"

namespace VarnFramework::Windows {

class CloseWindowButton : public VarnButton {
  public:
    Window* parentWindow = nullptr;

    Window* ParentWindow() const { return parentWindow; }

  protected:
    void Awake() override;
};

class CloseWindowButtonMediator final : public VarnButtonMediator<CloseWindowButton> {
  protected:
    void OnClick() override { windowModel->Hide(view->ParentWindow()); }

  private:
    Context::Inject<WindowModel> windowModel{this};
};

}  // namespace VarnFramework::Windows
