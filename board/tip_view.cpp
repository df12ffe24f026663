/*
 * Runs the tip's motion in two ways: Update steps the glide by hand, while the idle pulse, the
 * teleport and the victory burst are tweens on the sprite. Those tweens share the sprite's scale,
 * so each kills the running ones before it starts. Drag events pass out through the view's own
 * callbacks, tagged with its id.
 */
#include "board/tip_view.h"

#include <algorithm>

#include "board/animation_constants.h"
#include "board/tile_views.h"
#include "board/view_tweens.h"
#include "platform/input/collider_2d.h"
#include "platform/scene/game_object.h"

using board::Tweens;
using platform::Vector3;

namespace {

constexpr float CTA_SMALL_SCALE = 0.8f;
constexpr float WIN_SCALE = 3;

}  // namespace

void TipView::Subscribe() {
    // The old connections go first, so a repeated call still leaves one listener per event.
    swipeConnections_ = {};
    swipeConnections_[0] = swipeController->OnSwipeStart.Connect<&TipView::ForwardSwipeStart>(this);
    swipeConnections_[1] = swipeController->OnSwipe.Connect<&TipView::ForwardSwipe>(this);
    swipeConnections_[2] = swipeController->OnSwipeEnded.Connect<&TipView::ForwardSwipeEnded>(this);
}

void TipView::OnDestroy() {
    // The callbacks hold a plain pointer to this view, so it must stop listening before it dies.
    swipeConnections_ = {};
}

void TipView::Initialize(int tipId, platform::Color color) {
    id = tipId;
    spriteRenderer->color = color;
    Subscribe();
    StartCTAAnimation();
}

void TipView::StartCTAAnimation() {
    board::KillTweens(*spriteTransform, false);
    spriteTransform->SetLocalScale(Vector3::one() * CTA_SMALL_SCALE);
    Tweens()
        .Scale(*spriteTransform, 1, AnimationConstants::TIP_CTA_DURATION)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void TipView::EndCTAAnimation() {
    board::KillTweens(*spriteTransform, false);
    spriteTransform->SetLocalScale(Vector3::one());
}

void TipView::MovementStarted() {
    isMoving = true;
    probing = true;
    EndCTAAnimation();
}

void TipView::MovementEnded() {
    isMoving = false;
    StartCTAAnimation();
}

float TipView::Move(Vector3 target, float duration, float reportedDuration) {
    // Starts from wherever the tip is now, so a retarget in mid-glide bends the path without a
    // jump.
    glideFrom = transform().position();
    glideTo = target;
    glideDuration = duration;
    glideElapsed = 0;
    gliding = true;
    return reportedDuration;
}

void TipView::Glide() {
    glideElapsed += time().deltaTime();
    // A zero duration arrives at once instead of dividing by zero. With 0.05 s of 0.2 s elapsed t
    // is 0.25; the cap at 1 lands the tip exactly on the target and ends the glide.
    const float t = glideDuration > 0 ? std::min(glideElapsed / glideDuration, 1.0f) : 1;
    transform().SetPosition(
        platform::Lerp(glideFrom, glideTo, platform::Evaluate(platform::DEFAULT_EASE, t)));
    gliding = t < 1;
}

// The tip shrinks away, jumps to `target` and grows back there.
float TipView::Teleport(Vector3 target, float duration, float reportedDuration) {
    // A glide left running would overwrite the position set below.
    gliding = false;
    board::KillTweens(*spriteTransform, false);
    // For a duration of 0.4 the shrink ends and the jump happens at 0.19, and growth runs from
    // 0.21 to 0.4.
    const float half = duration * 0.5f;
    platform::Transform* tip = &transform();
    Tweens()
        .CreateSequence()
        .Append(Tweens().Scale(*spriteTransform, 0, half - 0.01f))
        .InsertCallback(half - 0.01f, [tip, target] { tip->SetPosition(target); })
        .Insert(half + 0.01f, Tweens().Scale(*spriteTransform, 1, half - 0.01f))
        .OnComplete([this] {
            isMoving = false;
            StartCTAAnimation();
        })
        .SetTarget(*this);
    return reportedDuration;
}

float TipView::AnimateWin() {
    board::KillTweens(*spriteRenderer, false);
    board::KillTweens(*spriteTransform, false);
    constexpr float D = AnimationConstants::TIP_WIN_DURATION;
    Tweens().Scale(*spriteTransform, WIN_SCALE, D).SetEase(platform::Ease::OutSine);
    board::TweenAlpha(*spriteRenderer, 0, D).SetEase(platform::Ease::OutSine);
    return 0;
}

void TipView::Update() {
    if (gliding)
        Glide();
    if (isMoving && probing)
        ProbeTiles();
}

void TipView::ProbeTiles() {
    const auto colliders = platform::OverlapPointAll(scenes(), rootTransform->position().xy());
    for (platform::Collider2D* collider : colliders) {
        TileView* tile = collider->gameObject().GetComponentInParent<TileView>();
        // With no current tile, the first one found counts as new. The same tile is reported again
        // each frame until TileViewChanged records it.
        if (tile && (!currentTileView || tile->id != currentTileView->id)) {
            tile->OnRaycastHit();
            return;
        }
    }
}
