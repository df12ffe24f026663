// The game's button: a view that answers a press by shrinking its target, a release by swelling it
// and settling back, a click by calling OnClick, and that can pulse as a call to action. Every
// reaction needs the button to be interactable: a button with a canvas group follows the group's
// flag (shown at half alpha while off); one without a group always is.
//
// With the defaults a press shrinks the target to 0.8 over 0.05 s; a release swells it to 1.2 over
// 0.1 s and back to 1 over 0.05 s (a release that ends a drag goes straight back to 1 over
// 0.1 s). While the call to action is on, the target pulses twice every `ctaDelay` seconds.
#pragma once

#include <string>

#include "framework/callback_list.h"
#include "framework/varn_view.h"
#include "platform/input/pointer_handlers.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

namespace VarnFramework {

class VarnButton : public VarnView,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler,
                   public platform::IPointerClickHandler {
  public:
    static constexpr float PRESS_DURATION = 0.05f;
    static constexpr float RELEASE_DURATION = 0.1f;
    static constexpr float SETTLE_DURATION = 0.05f;
    static constexpr float PULSE_LEG_DURATION = 0.1f;

    // Set in the scene; the button's own transform when not set.
    platform::Transform* animationTarget = nullptr;
    float animationStrength = 0.2f;
    float ctaDelay = 5;
    CallbackList<> OnClick;

    bool Interactable() const;
    void SetInteractable(bool interactable);
    void SetCTA(bool cta);
    // How scripted play names the button: its class ("CloseWindowButton"); a class with several
    // buttons on a screen adds a qualifier after a colon ("TabToggle:Marketplace").
    virtual std::string ButtonName() const;

    void OnPointerClick(const platform::PointerEventData& eventData) override;
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    void ScaleTarget(platform::Sequence& sequence, float scale, float duration) const;
    // Starts the next pulse when the call to action is on, or ends a running one.
    void CheckCTA();
    platform::Sequence NewSequence();

    bool cta = false;
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Sequence ctaAnimation;
};

}  // namespace VarnFramework
