/*
 * Starts tweens when a component is enabled and kills them when it is disabled, except for the
 * rotation, which is advanced frame by frame. The blinking runs in two stages: a first move to the
 * minimum, whose end starts the endless loop.
 */
#include "framework/ui_animations.h"

#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "platform/ui/graphic.h"

namespace VarnFramework::UI {

using platform::Ease;

void BlinkingAnimation::OnEnable() {
    const float d = PhaseDuration();
    if (auto* graphic = gameObject().GetComponent<platform::Graphic>())
        fade = TweenAlpha(*graphic, minAlpha, d);
    // The scale tween starts the loop, not the fade, because the fade exists only when there is a
    // graphic.
    scaling = Tweens().Scale(transform(), minScale, d).OnComplete([this] { StartLoop(); });
}

void BlinkingAnimation::StartLoop() {
    const float d = PhaseDuration();
    auto* graphic = gameObject().GetComponent<platform::Graphic>();
    loop = Tweens().CreateSequence().SetTarget(transform());
    if (graphic)
        loop.Append(TweenAlpha(*graphic, maxAlpha, d).SetEase(Ease::Linear));
    // Insert places tweens by time, so the phases hold without a graphic too. With speed 2, d is
    // 0.5: growing fills 0 to 0.5 s, shrinking 0.5 to 1 s, and the restart is smooth because both
    // ends are the minimum.
    loop.Insert(0, Tweens().Scale(transform(), maxScale, d).SetEase(Ease::OutSine));
    if (graphic)
        loop.Insert(d, TweenAlpha(*graphic, minAlpha, d).SetEase(Ease::Linear));
    loop.Insert(d, Tweens().Scale(transform(), minScale, d).SetEase(Ease::InSine));
    loop.SetLoops(-1, platform::LoopType::Restart);
}

void BlinkingAnimation::OnDisable() {
    fade.Kill();
    scaling.Kill();
    loop.Kill();
}

void RotationAnimation::Update() {
    transform().SetLocalRotation(transform().localRotation() + speed * time().deltaTime());
}

void ShowWhenEnabled::OnEnable() {
    transform().SetLocalScale({0, 0, 1});
    Tweens().Scale(transform(), 1, duration).SetDelay(delay).SetEase(Ease::OutBack);
    if (auto* graphic = gameObject().GetComponent<platform::Graphic>()) {
        graphic->color = graphic->color.WithAlpha(0);
        TweenAlpha(*graphic, 1, duration).SetDelay(delay);
    }
}

void ShowWhenEnabled::OnDisable() {
    // Stops every tween aimed at this transform, including those that other components started.
    Tweens().KillTarget(transform());
    if (auto* graphic = gameObject().GetComponent<platform::Graphic>())
        Tweens().KillTarget(static_cast<const platform::Graphic*>(graphic));
}

}  // namespace VarnFramework::UI
