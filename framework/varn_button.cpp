/*
 * Turns pointer events into clicks and scale animations on one target. A press or release first
 * kills whatever runs on the target, then plays a new sequence, so two animations never fight over
 * the scale. Each sequence ends by running CheckCTA, which is what keeps the call-to-action pulse
 * repeating and brings it back after a press has killed it.
 */
#include "framework/varn_button.h"

#include "framework/type_name.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"

namespace VarnFramework {

namespace {

platform::TweenManager& Tweens() {
    return platform::Engine::Current().tweens();
}

}  // namespace

void VarnButton::Awake() {
    if (!animationTarget)
        animationTarget = &transform();
    // Looked up once, so a canvas group added after this point is not noticed.
    canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
    VarnView::Awake();
}

std::string VarnButton::ButtonName() const {
    return ShortTypeName(typeid(*this));
}

bool VarnButton::Interactable() const {
    return canvasGroup ? canvasGroup->interactable : true;
}

// Does not run CheckCTA: a pulse held back while the button was off starts only when SetCTA
// changes the flag or a sequence ends.
void VarnButton::SetInteractable(bool interactable) {
    if (!canvasGroup)
        return;
    canvasGroup->alpha = interactable ? 1.0f : 0.5f;
    canvasGroup->interactable = interactable;
}

void VarnButton::SetCTA(bool wanted) {
    // A repeated call must not start a second pulse on top of the running one.
    if (cta == wanted)
        return;
    cta = wanted;
    CheckCTA();
}

void VarnButton::OnPointerClick(const platform::PointerEventData&) {
    if (Interactable())
        CallbackExtensions::Dispatch(OnClick);
}

void VarnButton::OnPointerDown(const platform::PointerEventData&) {
    if (!Interactable())
        return;
    // This also kills a waiting or running pulse, as it has the same target; the end of the press
    // sequence starts it again.
    Tweens().KillTarget(*animationTarget);
    platform::Sequence press = NewSequence();
    ScaleTarget(press, 1 - animationStrength, PRESS_DURATION);
}

void VarnButton::OnPointerUp(const platform::PointerEventData& eventData) {
    if (!Interactable())
        return;
    Tweens().KillTarget(*animationTarget);
    platform::Sequence release = NewSequence();
    if (eventData.dragging) {
        ScaleTarget(release, 1, RELEASE_DURATION);
    } else {
        ScaleTarget(release, 1 + animationStrength, RELEASE_DURATION);
        ScaleTarget(release, 1, SETTLE_DURATION);
    }
}

void VarnButton::CheckCTA() {
    if (cta && Interactable()) {
        ctaAnimation = NewSequence();
        ctaAnimation.AppendInterval(ctaDelay);
        // Legs 0 and 2 swell to 1.2 and legs 1 and 3 return to 1, so with the defaults a round
        // takes 5 + 4 * 0.1 = 5.4 s and ends at rest.
        for (int leg = 0; leg < 4; ++leg)
            ScaleTarget(ctaAnimation, leg % 2 == 0 ? 1 + animationStrength : 1, PULSE_LEG_DURATION);
        return;
    }
    // Forgotten before it completes: completing calls this check again.
    platform::Sequence running = std::exchange(ctaAnimation, {});
    // Completing jumps to the last leg, scale 1, so switching off in mid-pulse does not leave the
    // target swollen.
    if (running.IsActive())
        running.Complete();
}

// A sequence on the target that runs the call-to-action check when it ends; killed with the
// target's other animations, and harmless once the button is gone.
platform::Sequence VarnButton::NewSequence() {
    platform::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(*animationTarget);
    sequence.OnComplete([button = platform::Ref<VarnButton>(this)] {
        if (button)
            button->CheckCTA();
    });
    return sequence;
}

void VarnButton::ScaleTarget(platform::Sequence& sequence, float scale, float duration) const {
    sequence.Append(Tweens().Scale(*animationTarget, scale, duration));
}

}  // namespace VarnFramework
