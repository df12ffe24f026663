/*
 * Checks the colour measure against reference numbers and the simulation against properties it
 * must have. The difference formula and the CIELAB conversion are tested on their own; other tests
 * combine them with the simulation to compare colour pairs under each vision, and the last one
 * holds pictures against single-colour results. Tolerances follow the source of the expected
 * value, such as the printed precision of a table or the rounding of 8-bit channels. The tests
 * share no state.
 */
#include "board/color_vision.h"

#include <gtest/gtest.h>

namespace {

using ColorVision::DeltaE2000;
using ColorVision::Difference;
using ColorVision::Lab;
using ColorVision::Simulate;
using ColorVision::ToLab;
using ColorVision::Vision;

// Takes 8-bit channels, as the cases write them, and returns an opaque colour with channels from 0
// to 1.
platform::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// The 34 published test pairs of Sharma, Wu and Dalal (2005), Table 1. They cover the places a
// careless implementation goes wrong: the hue wrap at 0/360 degrees, the mean hue of opposite
// hues, neutral colours and the blue rotation term.
TEST(DeltaE2000, MatchesThePublishedTestPairs) {
    struct Pair {
        Lab first, second;
        double difference;
    };
    // The rows with a = 2.49 and b near 0.001 straddle opposite hues. With the second b at 0.0009
    // the hues are just under 180 degrees apart and their mean is about 270; at 0.0011 they are
    // just over, the mean flips to about 90, and the result jumps from 7.1792 to 7.2195.
    const Pair pairs[] = {
        {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (size_t i = 0; i < std::size(pairs); ++i) {
        // The tolerance of 5e-5 is half a unit of the last printed decimal, so a result has to
        // agree with the table to all its digits.
        const Pair& p = pairs[i];
        // The table gives four decimals; the formula is symmetric.
        EXPECT_NEAR(DeltaE2000(p.first, p.second), p.difference, 5e-5) << "pair " << i + 1;
        EXPECT_NEAR(DeltaE2000(p.second, p.first), p.difference, 5e-5) << "pair " << i + 1;
    }
}

// Reference CIELAB values of the sRGB primaries and white under D65.
TEST(ToLab, GivesTheReferenceValuesOfThePrimaries) {
    struct Case {
        platform::Color color;
        Lab lab;
    };
    // White does not come out exact: the X and Z sums differ slightly from the white point they
    // are divided by, which gives an a of about 0.005 and a b of about -0.01, well inside the 0.05
    // allowed.
    const Case cases[] = {
        {Rgb(255, 255, 255), {100, 0, 0}},         {Rgb(0, 0, 0), {0, 0, 0}},
        {Rgb(255, 0, 0), {53.24, 80.09, 67.20}},   {Rgb(0, 255, 0), {87.73, -86.18, 83.18}},
        {Rgb(0, 0, 255), {32.30, 79.19, -107.86}},
    };
    for (const Case& c : cases) {
        const Lab lab = ToLab(c.color);
        // The expected L differs in all five cases, so it is enough to name the failing one.
        EXPECT_NEAR(lab.L, c.lab.L, 0.05) << c.lab.L;
        EXPECT_NEAR(lab.a, c.lab.a, 0.05) << c.lab.L;
        EXPECT_NEAR(lab.b, c.lab.b, 0.05) << c.lab.L;
    }
}

// Holds because each matrix row adds up to 1 within about 1e-6; a mistyped coefficient would tint
// the greys. The values 0 and 1 try the ends of the range, where a sum such as 1.000001 is
// clamped.
TEST(Simulate, KeepsGreysAndAlphaUnderEveryVision) {
    for (Vision vision : ColorVision::VISIONS) {
        SCOPED_TRACE(ColorVision::VisionName(vision));
        for (float grey : {0.0f, 0.5f, 1.0f}) {
            const platform::Color seen = Simulate({grey, grey, grey, 0.25f}, vision);
            EXPECT_NEAR(seen.r, grey, 2e-3);
            EXPECT_NEAR(seen.g, grey, 2e-3);
            EXPECT_NEAR(seen.b, grey, 2e-3);
            // Alpha is copied, not computed, so it must match exactly.
            EXPECT_EQ(seen.a, 0.25f);
        }
    }
}

// Each dichromacy loses its own confusion line, and only that one.
TEST(Difference, ShrinksEachDichromacysConfusionPairs) {
    struct Case {
        platform::Color first, second;
        Vision confusedBy;
    };
    const Case cases[] = {
        {Rgb(230, 40, 40), Rgb(90, 90, 60), Vision::Protanopia},      // red and dark olive
        {Rgb(220, 80, 60), Rgb(150, 140, 60), Vision::Deuteranopia},  // red and khaki
        {Rgb(60, 90, 230), Rgb(40, 150, 120), Vision::Tritanopia},    // blue and teal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ColorVision::VisionName(c.confusedBy));
        const double normal = Difference(c.first, c.second, Vision::Normal);
        // The pair has to start clearly apart, or halving its difference would prove little.
        EXPECT_GT(normal, 20);
        const double confused = Difference(c.first, c.second, c.confusedBy);
        EXPECT_LT(confused, normal / 2);
        // Normal vision and the other two dichromacies must all keep more than twice the confused
        // difference, so two matrices stored in each other's place would fail here.
        for (Vision other : ColorVision::VISIONS) {
            if (other != c.confusedBy) {
                EXPECT_GT(Difference(c.first, c.second, other), 2 * confused)
                    << ColorVision::VisionName(other);
            }
        }
    }
    // The pair a player reported: the old classic purple and blue, hard to tell apart with
    // deuteranopia although far apart to normal vision.
    const platform::Color purple = Rgb(0x85, 0x0A, 0xFF), blue = Rgb(0x11, 0x62, 0xD4);
    // Pins a value rather than a bound, so that even a small shift in the matrix, the sRGB curve
    // or the formula can show up.
    EXPECT_NEAR(Difference(purple, blue, Vision::Deuteranopia), 5.6, 0.05);
    EXPECT_GT(Difference(purple, blue, Vision::Normal), 15);
}

// Pictures go through the same simulation as single colours, and grey keeps each pixel's luminance.
TEST(Pictures, SimulateEveryPixelAndGreyKeepsLuminance) {
    // The alphas 255, 128 and 0 show that alpha passes through, and that a fully transparent pixel
    // still has its colours mapped.
    const platform::Pixel pixels[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {133, 10, 255, 255}, {30, 30, 30, 0}};
    platform::Bitmap picture(std::size(pixels), 1);
    for (int x = 0; x < picture.Width(); ++x)
        picture.Set(x, 0, pixels[x]);
    for (Vision vision : ColorVision::VISIONS) {
        SCOPED_TRACE(ColorVision::VisionName(vision));
        const platform::Bitmap seen = ColorVision::SimulatePicture(picture, vision);
        for (int x = 0; x < picture.Width(); ++x) {
            const platform::Pixel p = pixels[x];
            // The single colour is not rounded to a byte, while the picture is rounded to a table
            // entry and then to a byte; one level of tolerance covers both roundings.
            const platform::Color one = Simulate(Rgb(p.r, p.g, p.b), vision);
            EXPECT_NEAR(seen.At(x, 0).r, one.r * 255, 1) << x;
            EXPECT_NEAR(seen.At(x, 0).g, one.g * 255, 1) << x;
            EXPECT_NEAR(seen.At(x, 0).b, one.b * 255, 1) << x;
            EXPECT_EQ(seen.At(x, 0).a, p.a);
        }
    }
    // The luminances of the primaries, 0.2126, 0.7152 and 0.0722, as sRGB greys.
    const platform::Bitmap grey = ColorVision::GreyPicture(picture);
    // For blue, 0.0722 encodes to about 0.298, and 0.298 * 255 is 76.
    const int expected[] = {127, 220, 76};
    for (int x = 0; x < 3; ++x) {
        EXPECT_NEAR(grey.At(x, 0).r, expected[x], 1) << x;
        // Exact equality holds because the three equal matrix rows run the same arithmetic.
        EXPECT_EQ(grey.At(x, 0).r, grey.At(x, 0).g);
        EXPECT_EQ(grey.At(x, 0).r, grey.At(x, 0).b);
    }
    EXPECT_EQ(grey.At(2, 0).a, 128);
}

}  // namespace
