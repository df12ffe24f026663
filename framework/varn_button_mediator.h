// The base of button mediators: on every click of its button it runs OnClick(), the button's
// action. A mediator that overrides OnRegister or OnRemove calls these to keep its click handling.
// (The click sound joins as a second click callback with the audio feature.)
#pragma once

#include <type_traits>

#include "framework/varn_button.h"
#include "framework/view_mediator_map.h"

namespace VarnFramework {

template <class Button>
class VarnButtonMediator : public Context::VarnMediator<Button> {
    static_assert(std::is_base_of_v<VarnButton, Button>);

  public:
    void OnRegister() override {
        this->view->OnClick.template Add<&VarnButtonMediator::OnClick>(this);
    }
    void OnRemove() override {
        this->view->OnClick.template Remove<&VarnButtonMediator::OnClick>(this);
    }

  protected:
    virtual void OnClick() = 0;
};

}  // namespace VarnFramework
