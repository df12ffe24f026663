/*
 * Drives the two on-board hints in two ways: the arrow is stepped by hand in Update, the ring runs
 * on a looping tween sequence. The arrow's phase lives in animatingForward, animatingBackward and
 * timePassed; when a phase ends it clears its own flag and sets the other. Starting one hint does
 * not hide the other; only StopAnimation ends both, so call it before switching kinds.
 */
#include "board/hint_view.h"

#include <algorithm>

#include "board/animation_constants.h"
#include "board/view_tweens.h"
#include "platform/render/sprite_material.h"

float HintView::AnimateForward(platform::Vector3 position, platform::Color color, Point2D direction,
                               float size) {
    forwardArrowRenderer->SetEnabled(true);
    SetArrowLength(SIZE_CAP);
    forwardArrowRenderer->color = color;
    transform().SetRotation(direction.ToDegrees());
    transform().SetPosition(position);
    animatingForward = true;
    animatingBackward = false;
    timePassed = 0;
    sizeMax = size;
    SetArrowFill(0);
    return 0;
}

float HintView::AnimatePoint(platform::Vector3 position, platform::Color color) {
    outlineSpriteRenderer->SetEnabled(true);
    outlineSpriteRenderer->color = color;
    transform().SetPosition(position);
    // Killed before the scale is reset: the endless loop would otherwise keep writing to the same
    // transform beside the new one.
    hintSequence.Kill();
    outlineTransform->SetLocalScale(platform::Vector3::one());
    constexpr float HALF = AnimationConstants::HINT_POINT_DURATION;
    hintSequence =
        board::Tweens()
            .CreateSequence()
            .Append(board::Tweens()
                        .Scale(*outlineTransform, 0.75f, HALF)
                        .SetEase(platform::Ease::OutCubic))
            .Append(
                board::Tweens().Scale(*outlineTransform, 1, HALF).SetEase(platform::Ease::InCubic))
            .SetLoops(-1, platform::LoopType::Restart)
            .SetTarget(*outlineTransform);
    return 0;
}

float HintView::StopAnimation() {
    hintSequence.Kill();
    forwardArrowRenderer->SetEnabled(false);
    outlineSpriteRenderer->SetEnabled(false);
    animatingForward = false;
    animatingBackward = false;
    return 0;
}

// The arrow grows for 0.5 s, empties from its tail for 0.5 s, and starts again.
void HintView::Update() {
    constexpr float SPEED = AnimationConstants::HINT_FORWARD_SPEED;
    if (animatingForward) {
        timePassed += time().deltaTime();
        const float length =
            std::lerp(SIZE_CAP, sizeMax, std::clamp(SPEED * timePassed, 0.0f, 1.0f));
        // With sizeMax 3 the length runs from 0.6 to 3; halfway through the phase it is 0.6 + 0.5
        // * 2.4 = 1.8.
        SetArrowLength(length);
        // A size at or below SIZE_CAP ends this phase on its first frame, and the arrow then takes
        // that size.
        if (length >= sizeMax) {
            SetArrowLength(sizeMax);
            animatingForward = false;
            antiFill = 0;
            SetArrowFill(0);
            timePassed = 0;
            animatingBackward = true;
        }
    } else if (animatingBackward) {
        timePassed += time().deltaTime();
        antiFill = std::clamp(SPEED * timePassed, 0.0f, 1.0f);
        SetArrowFill(antiFill);
        if (antiFill >= 1) {
            antiFill = 0;
            SetArrowFill(0);
            animatingBackward = false;
            SetArrowLength(0);
            timePassed = 0;
            animatingForward = true;
        }
    }
}

void HintView::SetArrowFill(float fill) {
    forwardMaterial->SetFloat(platform::FILL, fill);
}
