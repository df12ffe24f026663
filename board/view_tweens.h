// The tween idioms the board's views share: colour and alpha of a sprite, the flash, the victory
// pulse of a part (rise to a peak, hold, fall back), and finishing a part's running tweens.
// Tweens run on the current engine's tween manager and die with the part they animate.
#pragma once

#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_manager.h"

namespace board {

inline platform::TweenManager& Tweens() {
    return platform::Engine::Current().tweens();
}

platform::Tween TweenColor(platform::SpriteRenderer& renderer, platform::Color end, float duration);
platform::Tween TweenAlpha(platform::SpriteRenderer& renderer, float alpha, float duration);

// Kills the part's tweens; with `complete`, makes them jump to their end values first.
void KillTweens(platform::SpriteRenderer& renderer, bool complete);
void KillTweens(platform::Transform& transform, bool complete);

// The flash: the sprite takes `color`, fades to alpha 0 and grows from scale `from` to `to`, both
// over `duration` (ease-out sine).
void Flash(platform::SpriteRenderer& effect, platform::Color color, float duration, float from,
           float to);

// Victory pulse of a part: up over the energize time with `rise`, then after that time back over
// the de-energize time.
void WinPulseScale(platform::Transform& transform, float peak, platform::Ease rise);
void WinPulseColor(platform::SpriteRenderer& renderer, platform::Color peak, platform::Ease rise);

}  // namespace board
