// The tween idioms of interface elements: a canvas group's alpha, a graphic's colour and alpha,
// a rectangle's anchored position and size. Tweens run on the current engine's tween manager and
// die with the component they animate (the component is their target, so KillTarget on it stops
// them).
#pragma once

#include "platform/engine/engine.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace VarnFramework {

inline platform::TweenManager& Tweens() {
    return platform::Engine::Current().tweens();
}

platform::Tween TweenAlpha(platform::CanvasGroup& group, float alpha, float duration);
platform::Tween TweenColor(platform::Graphic& graphic, platform::Color color, float duration);
platform::Tween TweenAlpha(platform::Graphic& graphic, float alpha, float duration);
platform::Tween TweenAnchoredPosition(platform::RectTransform& rect, platform::Vector2 position,
                                      float duration);
platform::Tween TweenSize(platform::RectTransform& rect, platform::Vector2 size, float duration);

}  // namespace VarnFramework
