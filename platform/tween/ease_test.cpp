/*
 * Checks the easing curves against expected values written out from their formulas. A table holds
 * one row per curve, and a parameterised test probes the start, the middle and the end of each
 * row. A separate test varies the overshoot, which the table leaves at its default.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float atHalf;  // worked out by hand from the curve's formula
};

// GoogleTest finds this overload by argument-dependent lookup and prints the curve's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << c.name;
}

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, StartAtZeroEndAtOneAndFollowTheirFormulaMidway) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6);
    // At 0.5 a curve built by InOut takes its second half, so 1 − in(1) / 2 = 0.5 is expected
    // whatever the In shape.
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5);
}

// The sine rows need √2/2 = cos(π/4), the circular rows √3/2 = √(1 − 0.5²).
const float HALF_SQRT2 = std::sqrt(2.0f) / 2;
const float HALF_SQRT3 = std::sqrt(3.0f) / 2;

// The lambda makes each row's name part of the test name, so the names have to be unique and keep
// to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Penner, Eases,
    ::testing::Values(
        EaseCase{"Linear", Ease::Linear, 0.5f},
        EaseCase{"InSine", Ease::InSine, 1 - HALF_SQRT2},  // 1 − cos(π/4)
        EaseCase{"OutSine", Ease::OutSine, HALF_SQRT2},    // sin(π/4)
        EaseCase{"InOutSine", Ease::InOutSine, 0.5f}, EaseCase{"InQuad", Ease::InQuad, 0.25f},
        EaseCase{"OutQuad", Ease::OutQuad, 0.75f}, EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f},
        EaseCase{"InCubic", Ease::InCubic, 0.125f}, EaseCase{"OutCubic", Ease::OutCubic, 0.875f},
        EaseCase{"InOutCubic", Ease::InOutCubic, 0.5f}, EaseCase{"InQuart", Ease::InQuart, 0.0625f},
        EaseCase{"OutQuart", Ease::OutQuart, 0.9375f},
        EaseCase{"InOutQuart", Ease::InOutQuart, 0.5f},
        EaseCase{"InQuint", Ease::InQuint, 0.03125f},
        EaseCase{"OutQuint", Ease::OutQuint, 0.96875f},
        EaseCase{"InOutQuint", Ease::InOutQuint, 0.5f},
        EaseCase{"InExpo", Ease::InExpo, 0.03125f},  // 2^(10 (0.5 − 1))
        EaseCase{"OutExpo", Ease::OutExpo, 0.96875f}, EaseCase{"InOutExpo", Ease::InOutExpo, 0.5f},
        EaseCase{"InCirc", Ease::InCirc, 1 - HALF_SQRT3},  // 1 − √(1 − 0.25)
        EaseCase{"OutCirc", Ease::OutCirc, HALF_SQRT3},
        EaseCase{"InOutCirc", Ease::InOutCirc, 0.5f},
        EaseCase{"InBack", Ease::InBack, -0.0876975f},  // 0.25 (2.70158 · 0.5 − 1.70158)
        EaseCase{"OutBack", Ease::OutBack, 1.0876975f},
        EaseCase{"InOutBack", Ease::InOutBack, 0.5f},
        EaseCase{"InElastic", Ease::InElastic, -0.015625f},  // −2^−5 sin(−0.575 · 2π / 0.3)
        EaseCase{"OutElastic", Ease::OutElastic, 1.015625f},  // 1 + 2^−5 sin(0.425 · 2π / 0.3)
        EaseCase{"InOutElastic", Ease::InOutElastic, 0.5f},
        EaseCase{"InBounce", Ease::InBounce, 0.234375f},  // 1 − (7.5625 · (0.5 − 1.5/2.75)² + 0.75)
        EaseCase{"OutBounce", Ease::OutBounce, 0.765625f},
        EaseCase{"InOutBounce", Ease::InOutBounce, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Eases, BackTakesItsOvershoot) {
    // 1 + 0.25 (3 · (−0.5) + 2) with overshoot 2, as the windows use.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 2), 1.125f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0), 0.125f, 1e-6);  // no overshoot: plain cubic
    // With the default overshoot this is 0.04 · (2.70158 · 0.2 − 1.70158), about −0.046; OutBack
    // at 0.8 mirrors it to about 1.046.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "Back dips below its start";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1) << "and overshoots its end";
}

}  // namespace
}  // namespace platform
