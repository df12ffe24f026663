/*
 * Builds tweens from a getter and a setter for one field of an interface element. The element is
 * passed as the target and also captured by reference, so it must outlive the tween.
 */
#include "framework/ui_tweens.h"

namespace VarnFramework {

using platform::Color;
using platform::Tween;
using platform::Vector2;

Tween TweenAlpha(platform::CanvasGroup& group, float alpha, float duration) {
    return Tweens().To<float>(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha,
        duration);
}

Tween TweenColor(platform::Graphic& graphic, Color color, float duration) {
    return Tweens().To<Color>(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; },
        color, duration);
}

Tween TweenAlpha(platform::Graphic& graphic, float alpha, float duration) {
    // A graphic keeps its alpha inside its colour, so the accessors handle the whole colour.
    // Running this together with TweenColor on one graphic makes the two write over each other.
    return Tweens().Fade(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; },
        alpha, duration);
}

Tween TweenAnchoredPosition(platform::RectTransform& rect, Vector2 position, float duration) {
    return Tweens().To<Vector2>(
        rect, [&rect] { return rect.anchoredPosition; },
        [&rect](Vector2 p) { rect.anchoredPosition = p; }, position, duration);
}

Tween TweenSize(platform::RectTransform& rect, Vector2 size, float duration) {
    return Tweens().To<Vector2>(
        rect, [&rect] { return rect.sizeDelta; }, [&rect](Vector2 s) { rect.sizeDelta = s; }, size,
        duration);
}

}  // namespace VarnFramework
