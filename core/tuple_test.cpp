/*
 * Checks that Tuple equality depends on both values and their order, and that printing nests
 * through the elements' own stream output.
 */
#include "core/tuple.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/point2d.h"

using VarnFramework::Utils::Math::Point2D;
using VarnFramework::Utils::Structures::Tuple;

namespace {

TEST(Tuple, ComparesByValueAndPrints) {
    EXPECT_EQ(Tuple(1, 2), Tuple(1, 2));
    EXPECT_NE(Tuple(1, 2), Tuple(2, 1));
    EXPECT_EQ(Tuple(1, 2).ToString(), "(1, 2)");
    EXPECT_EQ(Tuple(Point2D(3, 2), Point2D(2, 1)).ToString(), "((3, 2), (2, 1))");
    std::optional<Tuple<int, int>> absent, other;
    EXPECT_EQ(absent, other);
    // An engaged optional differs from an empty one, even when it holds zeros.
    EXPECT_NE(absent, Tuple(0, 0));
}

}  // namespace
