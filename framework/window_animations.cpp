/*
 * Builds a window's motion from tweens on its transform and canvas group. In the default animation
 * Show makes the window transparent and starts a routine that calls Drop some frames later, while
 * Hide raises a flag that cancels a waiting drop and kills a running one. Both directions take
 * their travel from OffscreenDistance.
 */
#include "framework/window_animations.h"

#include "core/log.h"
#include "framework/routine_runner.h"
#include "framework/ui_tweens.h"

namespace VarnFramework::Windows {
namespace {

using platform::Ease;
using platform::Vector3;

std::string Describe(const platform::Ref<platform::RectTransform>& rect) {
    return rect ? rect->gameObject().name() : std::string("null");
}

}  // namespace

DefaultWindowAnimation::DefaultWindowAnimation(platform::RectTransform* rect,
                                               platform::RectTransform* parent,
                                               platform::CanvasGroup* canvasGroup, std::string name)
    : rect(rect), parent(parent), canvasGroup(canvasGroup), name(std::move(name)) {}

float DefaultWindowAnimation::OffscreenDistance() const {
    if (!rect || !parent) {
        LogError("[BUG] Child: " + Describe(rect) + ", Parent: " + Describe(parent) +
                 ", GameObject: " + name);
        return 0;
    }
    // With centred pivots this is the distance at which the unstretched rectangles just touch:
    // heights of 1920 and 600 give 1260.
    return (parent->rect().h + rect->rect().h) / 2;
}

float DefaultWindowAnimation::Show() {
    // Keeps the window from being seen at its resting place during the wait.
    if (canvasGroup)
        canvasGroup->alpha = 0;
    // The pointer and the Ref go in as parameters because the coroutine frame copies those,
    // whereas captures would die with the temporary lambda.
    RoutineRunner::StartRoutine(
        [](DefaultWindowAnimation* self,
           platform::Ref<platform::RectTransform> rect) -> platform::Routine {
            for (int frame = 0; frame < SETTLE_FRAMES; ++frame)
                co_await platform::EndOfFrame();
            if (rect && !self->hiding)  // the window may be gone, and this animation with it
                self->Drop();
        }(this, rect));
    return DURATION;
}

void DefaultWindowAnimation::Drop() {
    platform::Transform& transform = rect->transform();
    transform.SetLocalPosition({0, OffscreenDistance(), 0});
    transform.SetLocalScale({1, SCALE, 1});
    // Targeting the group at the transform lets the KillTarget in Hide find it.
    platform::Sequence group = Tweens().CreateSequence().SetTarget(transform);
    group.Append(Tweens().LocalMoveY(transform, 0, DURATION).SetEase(Ease::OutBack, OVERSHOOT));
    group.Join(Tweens().ScaleY(transform, 1, DURATION).SetEase(Ease::OutQuart));
    if (canvasGroup)
        group.Join(TweenAlpha(*canvasGroup, 1, DURATION).SetEase(Ease::OutQuart));
}

float DefaultWindowAnimation::Hide() {
    hiding = true;
    if (!rect)
        return 0;
    platform::Transform& transform = rect->transform();
    const float distance = OffscreenDistance();
    // Stops a running drop, which would pull the same transform back to 0; the exit then starts
    // from wherever the window is.
    Tweens().KillTarget(transform);
    platform::Sequence group = Tweens().CreateSequence().SetTarget(transform);
    group.Append(
        Tweens().LocalMoveY(transform, -distance, DURATION).SetEase(Ease::InBack, OVERSHOOT));
    group.Join(Tweens().ScaleY(transform, SCALE, DURATION).SetEase(Ease::InQuart));
    if (canvasGroup)
        group.Join(TweenAlpha(*canvasGroup, 0, DURATION).SetEase(Ease::InQuart));
    // The joined tweens run beside the first, so this is 0.3 and not 0.9.
    return group.Duration();
}

float FadeWindowAnimation::Show() {
    // Without a group nothing fades, yet the caller still gets the full 0.2 s.
    if (!canvasGroup)
        return DURATION;
    canvasGroup->alpha = 0;
    TweenAlpha(*canvasGroup, 1, DURATION);
    return DURATION;
}

float FadeWindowAnimation::Hide() {
    if (canvasGroup)
        TweenAlpha(*canvasGroup, 0, DURATION);
    return DURATION;
}

}  // namespace VarnFramework::Windows
