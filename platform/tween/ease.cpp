/*
 * Turns linear progress into eased progress for a chosen curve. Evaluate picks the formula, and
 * the helpers mostly hold the accelerating In shapes: an Out curve is usually the In shape turned
 * about the centre, 1 − in(1 − t), and InOut joins a half-size copy of each at t = 0.5. Nothing is
 * stored between calls, and t is not clamped here, so the caller has to keep it within [0, 1].
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float ELASTIC_PERIOD = 0.3f;          // of the In and Out forms
constexpr float IN_OUT_ELASTIC_PERIOD = 0.45f;  // 0.3 × 1.5
constexpr float IN_OUT_BACK_FACTOR = 1.525f;

// Four parabolas of equal steepness meet at height 1 because d² = n: the first gives n · (1/d)² =
// 1 at its right edge, and the second has its low point of 0.75 at 1.5/d and is back at 1 at 2/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic terms with amplitude 1: the growing wave of the In form (u = t − 1 ≤ 0)
// and the decaying wave of the Out form (u = t ≥ 0).
float GrowingWave(float u, float period) {
    return std::pow(2.0f, 10 * u) * std::sin((u - period / 4) * 2 * PI / period);
}
float DecayingWave(float u, float period) {
    return std::pow(2.0f, -10 * u) * std::sin((u - period / 4) * 2 * PI / period);
}

// With InQuad, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 − 0.125 = 0.875. The halves
// meet at 0.5 as long as in(1) is 1.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InSine(float t) {
    return 1 - std::cos(t * PI / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power alone gives 2^−10, about 0.001, at t = 0, so the start is set to exactly 0.
    return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// For positive s the result is negative below t = s / (s + 1), which is the dip; t = 1 gives 1 for
// any s.
float Back(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1 - InQuad(1 - t);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1 - InCubic(1 - t);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return 1 - InQuart(1 - t);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return 1 - InQuint(1 - t);
        case Ease::InOutQuint:
            return InOut(t, InQuint);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1 - InExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1 - InCirc(1 - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return Back(t, overshoot);
        case Ease::OutBack:
            return 1 - Back(1 - t, overshoot);
        case Ease::InOutBack: {
            // InOut takes a function of t alone, so both halves are written out here to pass s
            // along.
            const float s = overshoot * IN_OUT_BACK_FACTOR;
            return t < 0.5f ? Back(2 * t, s) / 2 : 1 - Back(2 - 2 * t, s) / 2;
        }
        case Ease::InElastic:
            // The wave has not quite died out at its far end: without the test, t = 0 would give
            // about −0.0005.
            return t == 0 || t == 1 ? t : -GrowingWave(t - 1, ELASTIC_PERIOD);
        case Ease::OutElastic:
            return t == 0 || t == 1 ? t : 1 + DecayingWave(t, ELASTIC_PERIOD);
        case Ease::InOutElastic:
            if (t == 0 || t == 1)
                return t;
            return t < 0.5f ? -GrowingWave(2 * t - 1, IN_OUT_ELASTIC_PERIOD) / 2
                            : 1 + DecayingWave(2 * t - 1, IN_OUT_ELASTIC_PERIOD) / 2;
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    return t;
}

}  // namespace platform
