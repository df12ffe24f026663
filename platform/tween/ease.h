// The easing curves of the tweening facility: Robert Penner's set. Each maps progress t in
// [0, 1] to eased progress with Ease(0) = 0 and Ease(1) = 1; Back and Elastic overshoot on the
// way. Back takes an overshoot amount (1.70158 is the classic 10 % overshoot).
#pragma once

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Used wherever a tween names no curve.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;
constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// `overshoot` matters for the Back curves only.
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

}  // namespace platform
