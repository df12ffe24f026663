/*
 * Checks how DegAngle trims, adds, subtracts and measures clockwise sections, how vectors become
 * bearings, and the MathInt helpers beside them.
 */
#include "core/deg_angle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/math_int.h"

using namespace VarnFramework::Utils::Math;

namespace {

TEST(DegAngle, TrimsIntoZeroTo360) {
    // Multiples of 360 depend on the sign: 720 leaves remainder 0, while -720 gives 360 - 0 = 360.
    const std::pair<float, float> cases[] = {
        {-90, 270}, {450, 90}, {-360, 360}, {360, 0}, {-720, 360}, {720, 0}, {359.5f, 359.5f},
    };
    for (auto [in, out] : cases) {
        EXPECT_FLOAT_EQ(DegAngle(in).val(), out) << in;
        // No case expects 45, so a setter that did nothing would fail.
        DegAngle assigned(45);
        assigned.val(in);
        EXPECT_FLOAT_EQ(assigned.val(), out) << "assigned " << in;
    }
}

TEST(DegAngle, ArithmeticTrims) {
    EXPECT_FLOAT_EQ((DegAngle(350) + DegAngle(20)).val(), 10);
    EXPECT_FLOAT_EQ((DegAngle(10) - DegAngle(20)).val(), 350);
    EXPECT_TRUE(DegAngle(10) < DegAngle(20));
    EXPECT_TRUE(DegAngle(20) >= DegAngle(20));
}

TEST(DegAngle, SectionsAreClockwise) {
    EXPECT_FLOAT_EQ(DegAngle::GetSectionLength(350, 10).val(), 20);
    EXPECT_FLOAT_EQ(DegAngle::GetSectionLength(10, 350).val(), 340);
    // (350 + 370) / 2 = 360, a positive multiple, so the centre is 0 and not 360.
    EXPECT_FLOAT_EQ(DegAngle::FindCenterAngle(350, 10).val(), 0);
    EXPECT_FLOAT_EQ(DegAngle::FindCenterAngle(10, 350).val(), 180);
    EXPECT_FLOAT_EQ(DegAngle::FindCenterAngle(90, 180).val(), 135);
}

TEST(DegAngle, VectorAngleIsACompassBearing) {
    EXPECT_FLOAT_EQ(DegAngle::GetVectorAngle({0, 1}), 0);
    EXPECT_FLOAT_EQ(DegAngle::GetVectorAngle({1, 0}), 90);
    EXPECT_FLOAT_EQ(DegAngle::GetVectorAngle({0, -1}), 180);
    EXPECT_FLOAT_EQ(DegAngle::GetVectorAngle({-1, 0}), 270);
    // acos(3 / sqrt(10)) is about 18.435 degrees; x is negative, so the bearing is 360 - 18.435.
    EXPECT_NEAR(DegAngle::GetVectorAngle({-1, 3}), 341.565f, 1e-3);
    // NaN equals nothing, itself included, so only isnan can test for it.
    EXPECT_TRUE(std::isnan(DegAngle::GetVectorAngle({0, 0})));
}

TEST(MathInt, Helpers) {
    EXPECT_EQ(MathInt::Clamp(-3, 0, 5), 0);
    EXPECT_EQ(MathInt::Clamp(9, 0, 5), 5);
    EXPECT_EQ(MathInt::Clamp(4, 0, 5), 4);
    // 2^40 does not fit in 32 bits, so narrowing to int would show here.
    EXPECT_EQ(MathInt::Max(int64_t{1} << 40, 7), int64_t{1} << 40);
    EXPECT_EQ(MathInt::Max(-0.5, -1.5), -0.5);
    EXPECT_TRUE(MathInt::Contains(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(MathInt::Contains(2.0f, 1.0f, 2.0f));
    EXPECT_FALSE(MathInt::Contains(2.01f, 1.0f, 2.0f));
    EXPECT_EQ(MathInt::Sign(-7), -1);
    EXPECT_EQ(MathInt::Sign(0), 0);
    EXPECT_EQ(MathInt::Sign(0.25f), 1);
}

}  // namespace
