/*
 * Reduces the offset between two points to a bearing in degrees and picks the four- or six-way
 * direction whose sector holds it. The family is checked first, so an unsupported one throws even
 * for a zero offset.
 */
#include "core/quantify_vector.h"

#include <cmath>
#include <stdexcept>

#include "core/deg_angle.h"

namespace VarnFramework::Utils::Math {

namespace {

Point2D Tetra(float bearing) {
    // North straddles 0 and needs two ranges; after it, upper bounds suffice: 134 is E, 135 is S.
    if (bearing >= 315 || bearing < 45)
        return Point2D::N;
    if (bearing < 135)
        return Point2D::E;
    if (bearing < 225)
        return Point2D::S;
    return Point2D::W;
}

Point2D Hex(float bearing) {
    if (bearing >= 330 || bearing < 30)
        return Point2D::N;
    if (bearing < 90)
        return Point2D::NE;
    if (bearing < 150)
        return Point2D::SE;
    if (bearing < 210)
        return Point2D::S;
    if (bearing < 270)
        return Point2D::SW;
    return Point2D::NW;
}

}  // namespace

Point2D QuantifyVector(Vector2 source, Vector2 direction, DirectionFamily type) {
    if (type != DirectionFamily::Tetra && type != DirectionFamily::Hex)
        throw std::invalid_argument("Wrong type specified!");
    const float bearing =
        DegAngle::GetVectorAngle({direction.x - source.x, direction.y - source.y});
    // NaN fails every comparison and would otherwise fall through to W or NW.
    if (std::isnan(bearing))
        return Point2D::zero;
    return type == DirectionFamily::Tetra ? Tetra(bearing) : Hex(bearing);
}

}  // namespace VarnFramework::Utils::Math
