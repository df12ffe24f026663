/*
 * Degree arithmetic behind DegAngle: sums and midpoints are returned as plain floats, and the
 * implicit constructor trims them back into range.
 */
#include "core/deg_angle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VarnFramework::Utils::Math {

float DegAngle::Trim(float degrees) {
    if (degrees < 0)
        return 360.0f - std::fmod(-degrees, 360.0f);
    return std::fmod(degrees, 360.0f);
}

// From 350 to 10 the difference is -340, which trims to 20.
DegAngle DegAngle::GetSectionLength(DegAngle from, DegAngle to) {
    return to.val_ - from.val_;
}

DegAngle DegAngle::FindCenterAngle(DegAngle from, DegAngle to) {
    const float end = from.val_ > to.val_ ? to.val_ + 360.0f : to.val_;
    return (from.val_ + end) * 0.5f;
}

float DegAngle::GetVectorAngle(Vector2 vector) {
    const double length = std::hypot(static_cast<double>(vector.x), static_cast<double>(vector.y));
    // Written as a negation so that a NaN length, which compares false, is caught too.
    if (!(length > 0) || !std::isfinite(length))
        return std::numeric_limits<float>::quiet_NaN();
    // Angle between north (0, 1) and the vector, then the west half counted from 180 to 360.
    const double cosine = std::clamp(vector.y / length, -1.0, 1.0);
    double angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
    if (vector.x < 0)
        angle = 360.0 - angle;
    // A tiny negative x can give exactly 360 here, which Trim turns into 0.
    return Trim(static_cast<float>(angle));
}

}  // namespace VarnFramework::Utils::Math
