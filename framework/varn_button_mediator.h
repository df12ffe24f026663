// The base of button mediators: on every click of its button it runs OnClick(), the button's
// action, and then PlayClickSFX(), the click sound (IButtonSounds). A mediator that overrides
// OnRegister or OnRemove calls these to keep its click handling; one whose button must stay
// silent overrides PlayClickSFX. The connections a mediator hands to KeepConnection (to a model's
// or a signal's listeners) are let go with its click handling in OnRemove.
#pragma once

#include <array>
#include <type_traits>
#include <vector>

#include "framework/button_sounds.h"
#include "framework/varn_button.h"
#include "framework/view_mediator_map.h"

namespace VarnFramework {

template <class Button>
class VarnButtonMediator : public Context::VarnMediator<Button> {
    static_assert(std::is_base_of_v<VarnButton, Button>);

  public:
    void OnRegister() override {
        clicks[0] = this->view->OnClick.template Connect<&VarnButtonMediator::OnClick>(this);
        clicks[1] = this->view->OnClick.template Connect<&VarnButtonMediator::PlayClickSFX>(this);
    }
    void OnRemove() override {
        clicks = {};
        kept.clear();
    }

  protected:
    virtual void OnClick() = 0;
    virtual void PlayClickSFX() { buttonSounds->PlayClick(); }
    void KeepConnection(ScopedConnection connection) { kept.push_back(std::move(connection)); }

  private:
    Context::Inject<IButtonSounds> buttonSounds{this};
    // Also let go when the mediator goes, should an override of OnRemove not call this one.
    std::array<ScopedConnection, 2> clicks;
    std::vector<ScopedConnection> kept;
};

}  // namespace VarnFramework
