// Point2D: the integer pair used for every grid position, every step between two tiles and every
// direction. x is the column, y the row, and north is +y. A small value type passed by value;
// nothing here allocates except ToString. Conversions to and from the direction enumerations throw
// when a point or member has no counterpart, and callers rely on that to tell directions apart.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "core/directions.h"
#include "core/vector.h"

namespace VarnFramework::Utils::Math {

template <class T>
concept DirectionEnum = std::same_as<T, DirectionTetra> || std::same_as<T, DirectionHex> ||
    std::same_as<T, DirectionCornerTetra> || std::same_as<T, DirectionCornerHex>;

struct Point2D {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Point2D() = default;
    constexpr Point2D(int32_t x, int32_t y) : x(x), y(y) {}

    static const Point2D one, zero, minusOne;
    static const Point2D N, NNE, NE, E, SE, SSE, S, SSW, SW, W, NW, NNW;

    friend constexpr bool operator==(Point2D, Point2D) = default;
    friend constexpr Point2D operator+(Point2D a, Point2D b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point2D operator-(Point2D a, Point2D b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point2D operator*(Point2D a, int32_t k) { return {a.x * k, a.y * k}; }
    friend constexpr Point2D operator*(int32_t k, Point2D a) { return a * k; }

    constexpr Point2D Opposite() const { return {-x, -y}; }
    // vertical false mirrors across the vertical axis (-x, y); true across the horizontal (x, -y).
    constexpr Point2D Symmetrical(bool vertical) const {
        return vertical ? Point2D{x, -y} : Point2D{-x, y};
    }
    // Clamps each component to [-1, 1]; not a length normalisation.
    Point2D Normalize() const;
    // Degrees counter-clockwise from +x: E = 0, N = 90, W = 180, S = -90.
    float ToDegrees() const;
    Vector3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
    std::string ToString() const;

    // N, E, S or W; any number outside 0-3 gives zero.
    static Point2D FromDirection(DirectionTetra direction);
    // DirectionTetra behaves as above; an out-of-range member of the other three enumerations
    // throws std::invalid_argument("type must be direction enum type!").
    template <DirectionEnum T>
    static Point2D FromDirection(T direction);

    // Throws std::runtime_error("Cannot convert this vector to direction!") unless N, E, S or W.
    DirectionTetra ToDirection() const;
    // Throws std::runtime_error("Cannot convert this vector (x, y) to direction!") when no member
    // of T maps to this point.
    template <DirectionEnum T>
    T ToDirection() const;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

inline constexpr Point2D Point2D::one{1, 1};
inline constexpr Point2D Point2D::zero{0, 0};
inline constexpr Point2D Point2D::minusOne{-1, -1};
inline constexpr Point2D Point2D::N{0, 1};
inline constexpr Point2D Point2D::NNE{1, 2};
inline constexpr Point2D Point2D::NE{1, 1};
inline constexpr Point2D Point2D::E{1, 0};
inline constexpr Point2D Point2D::SE{1, -1};
inline constexpr Point2D Point2D::SSE{1, -2};
inline constexpr Point2D Point2D::S{0, -1};
inline constexpr Point2D Point2D::SSW{-1, -2};
inline constexpr Point2D Point2D::SW{-1, -1};
inline constexpr Point2D Point2D::W{-1, 0};
inline constexpr Point2D Point2D::NW{-1, 1};
inline constexpr Point2D Point2D::NNW{-1, 2};

std::ostream& operator<<(std::ostream& out, Point2D point);

extern template Point2D Point2D::FromDirection<DirectionTetra>(DirectionTetra);
extern template Point2D Point2D::FromDirection(DirectionHex);
extern template Point2D Point2D::FromDirection(DirectionCornerTetra);
extern template Point2D Point2D::FromDirection(DirectionCornerHex);
extern template DirectionTetra Point2D::ToDirection<DirectionTetra>() const;
extern template DirectionHex Point2D::ToDirection() const;
extern template DirectionCornerTetra Point2D::ToDirection() const;
extern template DirectionCornerHex Point2D::ToDirection() const;

}  // namespace VarnFramework::Utils::Math

template <>
struct std::hash<VarnFramework::Utils::Math::Point2D> {
    size_t operator()(VarnFramework::Utils::Math::Point2D p) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) |
                                     static_cast<uint32_t>(p.y));
    }
};
