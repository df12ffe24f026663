/*
 * Converts grid steps to and from four direction enumerations through one constant table per
 * enumeration. A member's number is its index in the table, so going to a point is a
 * bounds-checked lookup and going back is a search for an equal point. The order of each table
 * must therefore follow its enumeration. The template bodies live here and are instantiated at the
 * end for the four enumerations.
 */
#include "core/point2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <span>
#include <stdexcept>

namespace VarnFramework::Utils::Math {

namespace {

// The constant each member maps to, indexed by the member's number.
constexpr std::array<Point2D, 4> TETRA{Point2D::N, Point2D::E, Point2D::S, Point2D::W};
constexpr std::array<Point2D, 6> HEX{Point2D::N, Point2D::NE, Point2D::SE,
                                     Point2D::S, Point2D::SW, Point2D::NW};
constexpr std::array<Point2D, 4> CORNER_TETRA{Point2D::NE, Point2D::SE, Point2D::SW, Point2D::NW};
// The corner directions of a hexagon include E and W but neither N nor S; HEX is the other way
// round.
constexpr std::array<Point2D, 6> CORNER_HEX{Point2D::NNE, Point2D::E, Point2D::SSE,
                                            Point2D::SSW, Point2D::W, Point2D::NNW};

template <DirectionEnum T>
constexpr std::span<const Point2D> Table() {
    // The concept admits four types, so the last branch can only be DirectionCornerHex. The spans
    // view constants with static storage and stay valid after the return.
    if constexpr (std::same_as<T, DirectionTetra>)
        return TETRA;
    else if constexpr (std::same_as<T, DirectionHex>)
        return HEX;
    else if constexpr (std::same_as<T, DirectionCornerTetra>)
        return CORNER_TETRA;
    else
        return CORNER_HEX;
}

// The member number whose constant is point, or -1.
int IndexIn(std::span<const Point2D> table, Point2D point) {
    const auto found = std::find(table.begin(), table.end(), point);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}  // namespace

Point2D Point2D::Normalize() const {
    return {std::clamp(x, -1, 1), std::clamp(y, -1, 1)};
}

float Point2D::ToDegrees() const {
    // atan2 takes y first. An integer zero never becomes -0.0, so W gives 180 and not -180.
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 /
                              3.1415927);
}

std::string Point2D::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::ostream& operator<<(std::ostream& out, Point2D point) {
    return out << point.ToString();
}

Point2D Point2D::FromDirection(DirectionTetra direction) {
    // The unsigned cast turns -1 into 4294967295, so one comparison rejects negative and too large
    // numbers alike.
    const auto index = static_cast<uint32_t>(direction);
    return index < TETRA.size() ? TETRA[index] : zero;
}

template <DirectionEnum T>
Point2D Point2D::FromDirection(T direction) {
    if constexpr (std::same_as<T, DirectionTetra>) {
        // Picks the non-template overload, which wins on an exact match, so this does not call
        // itself.
        return FromDirection(direction);
    } else {
        const auto table = Table<T>();
        const auto index = static_cast<uint32_t>(direction);
        if (index >= table.size())
            throw std::invalid_argument("type must be direction enum type!");
        return table[index];
    }
}

DirectionTetra Point2D::ToDirection() const {
    const int index = IndexIn(TETRA, *this);
    if (index < 0)
        throw std::runtime_error("Cannot convert this vector to direction!");
    return static_cast<DirectionTetra>(index);
}

template <DirectionEnum T>
T Point2D::ToDirection() const {
    // Only an exact match counts: (0, 2) points north but is not N, so it has no member.
    const int index = IndexIn(Table<T>(), *this);
    if (index < 0)
        throw std::runtime_error("Cannot convert this vector " + ToString() + " to direction!");
    return static_cast<T>(index);
}

// The header declares these as extern templates, so other files rely on the definitions emitted
// here; a missing one fails at link time.
template Point2D Point2D::FromDirection<DirectionTetra>(DirectionTetra);
template Point2D Point2D::FromDirection(DirectionHex);
template Point2D Point2D::FromDirection(DirectionCornerTetra);
template Point2D Point2D::FromDirection(DirectionCornerHex);
template DirectionTetra Point2D::ToDirection<DirectionTetra>() const;
template DirectionHex Point2D::ToDirection() const;
template DirectionCornerTetra Point2D::ToDirection() const;
template DirectionCornerHex Point2D::ToDirection() const;

}  // namespace VarnFramework::Utils::Math
