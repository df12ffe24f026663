/*
 * Each change of state or colour ends in Refresh, which starts the colour, slide and squash tweens
 * towards the end values of the current state. Awake has to measure the knob before that, since
 * both end positions derive from it.
 */
#include "framework/varn_toggle.h"

#include "core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"

namespace VarnFramework {

void VarnToggle::Awake() {
    // The scene position counts as off: a knob placed at x = -20 slides to 20 when switched on.
    if (background && button)
        startX = button->anchoredPosition.x;
    else
        LogError("[Toggle] Toggle '" + gameObject().name() + "' lacks its background or its knob.");
    VarnButton::Awake();
    Refresh();
}

void VarnToggle::OnEnable() {
    toggleConnection = OnClick.Connect<&VarnToggle::Toggle>(this);
}

void VarnToggle::OnDisable() {
    toggleConnection.Disconnect();
}

void VarnToggle::SetActive(bool active) {
    // Setting the same state again stops here, so the squash isn't replayed.
    if (active == isActive)
        return;
    isActive = active;
    Refresh();
}

void VarnToggle::SetActiveColor(platform::Color color) {
    activeColor = color;
    Refresh();
}

void VarnToggle::Toggle() {
    if (!toggleOnClick)
        return;
    isActive = !isActive;
    Refresh();
}

void VarnToggle::Refresh() {
    if (!background || !button)
        return;
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    // Colour, slide and squash run on three separate targets, so each needs its own kill before
    // new tweens drive the same properties.
    tweens.KillTarget(background, true);
    tweens.KillTarget(button, true);
    tweens.KillTarget(button->transform(), true);

    platform::Image& image = *background;
    tweens.To<platform::Color>(
        image, [&image] { return image.color; }, [&image](platform::Color c) { image.color = c; },
        isActive ? activeColor : inactiveColor, SWITCH_DURATION);
    platform::RectTransform& knob = *button;
    tweens
        .To<float>(
            knob, [&knob] { return knob.anchoredPosition.x; },
            [&knob](float x) { knob.anchoredPosition.x = x; }, isActive ? -startX : startX,
            SWITCH_DURATION)
        .SetEase(platform::Ease::OutBack);
    // Two yoyo loops of 0.125 s squash and restore the scale within the 0.25 s of the slide.
    tweens.Scale(knob.transform(), platform::Vector3(1.2f, 0.8f, 1), SQUASH_DURATION)
        .SetEase(platform::Ease::Linear)
        .SetLoops(2, platform::LoopType::Yoyo);
}

}  // namespace VarnFramework
