/*
 * Builds the views' shared animations from tweens registered under the sprite renderer or
 * transform they change. KillTweens finds them by that target, so stopping a sprite's colour
 * leaves its scale running, and a caller that wants both stopped must kill both.
 */
#include "board/view_tweens.h"

#include "board/animation_constants.h"
#include "platform/scene/game_object.h"

namespace board {

using platform::Color;

platform::Tween TweenColor(platform::SpriteRenderer& renderer, Color end, float duration) {
    // The tween calls these lambdas after this function returns, so they copy a pointer, and the
    // renderer must outlive the tween.
    platform::SpriteRenderer* r = &renderer;
    return Tweens().To<Color>(
        renderer, [r] { return r->color; }, [r](Color c) { r->color = c; }, end, duration);
}

platform::Tween TweenAlpha(platform::SpriteRenderer& renderer, float alpha, float duration) {
    platform::SpriteRenderer* r = &renderer;
    return Tweens().Fade(
        renderer, [r] { return r->color; }, [r](Color c) { r->color = c; }, alpha, duration);
}

void KillTweens(platform::SpriteRenderer& renderer, bool complete) {
    Tweens().KillTarget(&renderer, complete);
}

void KillTweens(platform::Transform& transform, bool complete) {
    Tweens().KillTarget(transform, complete);
}

void Flash(platform::SpriteRenderer& effect, Color color, float duration, float from, float to) {
    platform::Transform& transform = effect.transform();
    // An earlier flash still running would keep writing alpha and scale over the new start values.
    KillTweens(effect, false);
    KillTweens(transform, false);
    effect.color = color;
    transform.SetLocalScale(platform::Vector3::one() * from);
    TweenAlpha(effect, 0, duration).SetEase(platform::Ease::OutSine);
    Tweens().Scale(transform, to, duration).SetEase(platform::Ease::OutSine);
}

void WinPulseScale(platform::Transform& transform, float peak, platform::Ease rise) {
    KillTweens(transform, false);
    Tweens().Scale(transform, peak, AnimationConstants::TILE_WIN_DURATION_ENERGIZE).SetEase(rise);
    // The fall waits out the rise and ends at scale 1, whatever the scale was at the call.
    Tweens()
        .Scale(transform, 1, AnimationConstants::TILE_WIN_DURATION_DEENERGIZE)
        .SetDelay(AnimationConstants::TILE_WIN_DURATION_ENERGIZE);
}

void WinPulseColor(platform::SpriteRenderer& renderer, Color peak, platform::Ease rise) {
    // Read before the rise changes it: a red sprite with a white peak goes to white and back to
    // red.
    const Color remembered = renderer.color;
    TweenColor(renderer, peak, AnimationConstants::TILE_WIN_DURATION_ENERGIZE).SetEase(rise);
    TweenColor(renderer, remembered, AnimationConstants::TILE_WIN_DURATION_DEENERGIZE)
        .SetDelay(AnimationConstants::TILE_WIN_DURATION_ENERGIZE);
}

}  // namespace board
