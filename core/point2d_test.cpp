/*
 * Pins down Point2D's arithmetic, hashing and direction conversions, including the exact text of
 * the exceptions, and then the snapping of a drag to a direction by QuantifyVector. MessageOf
 * turns a throwing call into its message so that type and wording are checked in one comparison.
 * The snapping cases sit largely on or near sector borders, where a changed comparison would show
 * first.
 */
#include "core/point2d.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "core/quantify_vector.h"

using namespace VarnFramework::Utils::Math;

namespace {

// Catches Exception and types derived from it; another type passes through and fails the test.
// When nothing is thrown, the returned text equals none of the expected messages, so a missing
// throw also fails.
template <class Exception, class F>
std::string MessageOf(F f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST(Point2D, ArithmeticAndHelpers) {
    EXPECT_EQ(Point2D(2, 3) + Point2D(1, -5), Point2D(3, -2));
    EXPECT_EQ(Point2D(2, 3) - Point2D(1, -5), Point2D(1, 8));
    EXPECT_EQ(3 * Point2D(2, -1), Point2D(6, -3));
    EXPECT_EQ(Point2D(2, -1) * 3, Point2D(6, -3));
    EXPECT_EQ(Point2D(2, -1).Opposite(), Point2D(-2, 1));
    EXPECT_EQ(Point2D(2, -1).Symmetrical(false), Point2D(-2, -1));
    EXPECT_EQ(Point2D(2, -1).Symmetrical(true), Point2D(2, 1));
    // Each component is clamped separately, so (5, -3) becomes the diagonal (1, -1), whatever its
    // length was.
    EXPECT_EQ(Point2D(5, -3).Normalize(), Point2D(1, -1));
    EXPECT_EQ(Point2D(0, -7).Normalize(), Point2D(0, -1));
    EXPECT_EQ(Point2D::zero.Normalize(), Point2D::zero);
    EXPECT_EQ(Point2D(-4, 12).ToString(), "(-4, 12)");
    EXPECT_EQ(Point2D(3, 4).ToVector3(), (Vector3{3, 4, 0}));
    EXPECT_NE(Point2D(1, 2), Point2D(2, 1));
}

TEST(Point2D, ToDegreesIsCounterClockwiseFromEast) {
    EXPECT_FLOAT_EQ(Point2D::E.ToDegrees(), 0);
    EXPECT_FLOAT_EQ(Point2D::N.ToDegrees(), 90);
    EXPECT_FLOAT_EQ(Point2D::W.ToDegrees(), 180);
    EXPECT_FLOAT_EQ(Point2D::S.ToDegrees(), -90);
}

TEST(Point2D, HashSeparatesSwappedComponents) {
    // The fourth point repeats the first and is dropped, which leaves three.
    const std::unordered_set<Point2D> set{{1, 2}, {2, 1}, {-1, 2}, {1, 2}};
    EXPECT_EQ(set.size(), 3u);
}

TEST(Point2D, TetraConversionsRoundTrip) {
    for (auto d : {DirectionTetra::N, DirectionTetra::E, DirectionTetra::S, DirectionTetra::W}) {
        // The first line goes through the plain overloads, while the explicit template argument in
        // the second forces the generic ones; both must agree.
        EXPECT_EQ(Point2D::FromDirection(d).ToDirection(), d);
        EXPECT_EQ(Point2D::FromDirection<DirectionTetra>(d).ToDirection<DirectionTetra>(), d);
    }
    EXPECT_EQ(Point2D(0, -1).ToDirection(), DirectionTetra::S);
    // Four is one past the last member and -1 lies below the first. For this enumeration both give
    // zero, where the other three throw.
    EXPECT_EQ(Point2D::FromDirection(static_cast<DirectionTetra>(4)), Point2D::zero);
    EXPECT_EQ(Point2D::FromDirection<DirectionTetra>(static_cast<DirectionTetra>(-1)),
              Point2D::zero);
}

TEST(Point2D, GenericConversionsFollowTheTables) {
    EXPECT_EQ(Point2D::FromDirection(DirectionHex::SW), Point2D::SW);
    EXPECT_EQ(Point2D::FromDirection(DirectionCornerTetra::NW), Point2D::NW);
    EXPECT_EQ(Point2D::FromDirection(DirectionCornerHex::SSE), Point2D::SSE);
    EXPECT_EQ(Point2D::FromDirection(DirectionCornerHex::E), Point2D::E);
    EXPECT_EQ(Point2D::NNW.ToDirection<DirectionCornerHex>(), DirectionCornerHex::NNW);
    // The same point has different numbers in different enumerations: SE is at index 2 of the hex
    // table and index 1 of the corner table.
    EXPECT_EQ(Point2D::SE.ToDirection<DirectionHex>(), DirectionHex::SE);
    EXPECT_EQ(Point2D::SE.ToDirection<DirectionCornerTetra>(), DirectionCornerTetra::SE);
}

TEST(Point2D, FailedConversionsCarryTheirMessages) {
    // Zero, a diagonal and a double-length north: none equals one of the four unit steps.
    for (Point2D p : {Point2D(0, 0), Point2D(1, 1), Point2D(0, 2)})
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { p.ToDirection(); }),
                  "Cannot convert this vector to direction!");
    // The template version puts the point into its message, unlike the plain overload above, even
    // for the same enumeration.
    EXPECT_EQ(MessageOf<std::runtime_error>([] { Point2D(1, 1).ToDirection<DirectionTetra>(); }),
              "Cannot convert this vector (1, 1) to direction!");
    EXPECT_EQ(MessageOf<std::runtime_error>([] { Point2D::N.ToDirection<DirectionCornerTetra>(); }),
              "Cannot convert this vector (0, 1) to direction!");
    // Six is the first number past the hex members, four the first past the square corners, and -1
    // becomes a huge index once cast to unsigned.
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [] { Point2D::FromDirection(static_cast<DirectionHex>(6)); }),
              "type must be direction enum type!");
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [] { Point2D::FromDirection(static_cast<DirectionCornerTetra>(4)); }),
              "type must be direction enum type!");
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [] { Point2D::FromDirection(static_cast<DirectionCornerHex>(-1)); }),
              "type must be direction enum type!");
}

// One drag, given as the offset from its start to its end, with the direction it should snap to in
// that family.
struct QuantifyCase {
    Vector2 offset;
    DirectionFamily family;
    Point2D expected;
};

TEST(QuantifyVector, SnapsBearingsToSectors) {
    // Bearings here run clockwise from north, unlike ToDegrees, which runs counter-clockwise from
    // east: offset (2, 1) has bearing 63 but would be about 27 degrees there. A sector includes
    // its starting border, so in the square family exactly 45 is already east, and north covers
    // 315 up to 45 across the wrap.
    const QuantifyCase cases[] = {
        {{2, 1}, DirectionFamily::Tetra, Point2D::E},    // bearing ~63
        {{-1, 3}, DirectionFamily::Tetra, Point2D::N},   // ~342
        {{-3, -1}, DirectionFamily::Tetra, Point2D::W},  // ~252
        {{1, 1}, DirectionFamily::Tetra, Point2D::E},    // 45 begins the east sector
        {{1, -1}, DirectionFamily::Tetra, Point2D::S},   // 135 begins the south sector
        {{-1, -1}, DirectionFamily::Tetra, Point2D::W},  // 225 begins the west sector
        {{-1, 1}, DirectionFamily::Tetra, Point2D::N},   // 315 begins the north sector
        {{0, -5}, DirectionFamily::Tetra, Point2D::S},
        {{1, 2}, DirectionFamily::Hex, Point2D::N},    // ~27
        {{2, 1}, DirectionFamily::Hex, Point2D::NE},   // ~63
        {{1, 0}, DirectionFamily::Hex, Point2D::SE},   // 90 begins SE
        {{-1, 0}, DirectionFamily::Hex, Point2D::NW},  // 270 begins NW
        {{0, -1}, DirectionFamily::Hex, Point2D::S},
        {{0, 0}, DirectionFamily::Tetra, Point2D::zero},  // no drag, no direction
    };
    for (const auto& c : cases) {
        // A start away from the origin shows that the result depends on the difference between the
        // points: offset (2, 1) drags from (10, 20) to (12, 21).
        const Vector2 source{10, 20};
        EXPECT_EQ(QuantifyVector(source, {source.x + c.offset.x, source.y + c.offset.y}, c.family),
                  c.expected)
            << "offset (" << c.offset.x << ", " << c.offset.y << ")";
    }
}

// The drag is a valid one to the east, so the refusal comes from the family alone.
TEST(QuantifyVector, CornerFamiliesAreRefused) {
    EXPECT_EQ(MessageOf<std::invalid_argument>([] {
                  QuantifyVector({0, 0}, {1, 0}, DirectionFamily::CornerTetra);
              }),
              "Wrong type specified!");
    EXPECT_EQ(MessageOf<std::invalid_argument>([] {
                  QuantifyVector({0, 0}, {1, 0}, DirectionFamily::CornerHex);
              }),
              "Wrong type specified!");
}

}  // namespace
