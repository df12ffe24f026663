/*
 * The whole layout is derived from `position`, a fractional screen index. A slide tweens that
 * number and lays the row out at each change, and the per-frame layout uses the same number, so
 * the two agree. ShowScreen turns down the current index and leaves the rest to TransitionScreen.
 */
#include "framework/screen_container.h"

#include <cstdlib>

#include "core/log.h"
#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace VarnFramework::Tabs {

void ScreenContainer::Awake() {
    rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect) {
        LogError("[Tabs] The screen container " + gameObject().name() + " has no rectangle.");
        return;
    }
    // With anchor and pivot at the left middle, the anchored x is the distance between the left
    // edges of the parent and the row.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
    RebuildLayout();
}

void ScreenContainer::RebuildLayout() {
    const platform::GameObject* parent = gameObject().parent();
    const auto* canvas = parent ? parent->GetComponentInParent<platform::Canvas>() : nullptr;
    if (!rect || !canvas)
        return;
    const platform::Vector2 size = canvas->size();
    const int count = transform().childCount();
    // A child's slot from the left: its index, or counted from the right end.
    const auto slot = [this, count](float index) {
        return rightToLeft ? static_cast<float>(count - 1) - index : index;
    };
    rect->sizeDelta = {size.x * static_cast<float>(count), size.y};
    // With three screens 400 wide, position 0 gives x = 0, or -800 when mirrored, where the first
    // child stands in slot 2.
    rect->anchoredPosition = {-slot(position) * size.x, 0};
    for (int i = 0; i < count; ++i) {
        auto* child = transform().GetChild(i).gameObject().GetComponent<platform::RectTransform>();
        if (!child)
            continue;
        const float left = slot(static_cast<float>(i));
        // The second of three slots spans 1/3 to 2/3 of the row; zero size and offset below make
        // the child fill it exactly.
        child->anchorMin = {left / static_cast<float>(count), 0};
        child->anchorMax = {(left + 1) / static_cast<float>(count), 1};
        child->pivot = {0.5f, 0.5f};
        child->anchoredPosition = {};
        child->sizeDelta = {};
    }
}

float ScreenContainer::SlideDuration(int index) const {
    // From screen 0 to 2 this gives 2 × 0.1 + 0.25 = 0.45 s.
    return static_cast<float>(std::abs(index - currentIndex)) * STEP_DURATION + BASE_DURATION;
}

bool ScreenContainer::ShowScreen(int index, bool animate) {
    if (index == currentIndex)
        return false;
    TransitionScreen(index, animate);
    return true;
}

void ScreenContainer::TransitionScreen(int index, bool animate) {
    slide.Kill();
    if (!rect)
        return;
    // Must be worked out before currentIndex changes below, or the distance would be 0.
    const float duration = animate ? SlideDuration(index) : 0;
    slide = Tweens()
                .To<float>(
                    *this, [this] { return position; },
                    [this](float screens) {
                        // OutBack overshoots, so the value can briefly pass the target index; the
                        // layout takes any fraction.
                        position = screens;
                        RebuildLayout();
                    },
                    static_cast<float>(index), duration)
                .SetEase(platform::Ease::OutBack)
                .OnComplete(
                    [this] { CallbackExtensions::Dispatch(OnTransitionComplete, currentIndex); });
    currentIndex = index;
}

}  // namespace VarnFramework::Tabs
