// Snaps a free drag vector to one grid direction. The swipe input calls it with the on-screen
// centre of the tile under the tip as `source` and the finger position as `direction`.
#pragma once

#include "core/directions.h"
#include "core/point2d.h"
#include "core/vector.h"

namespace VarnFramework::Utils::Math {

// The direction constant of `type` whose sector holds the bearing of (direction - source).
// Tetra sectors are 90 degrees wide and centred on N, E, S, W; Hex sectors 60 degrees centred on
// N, NE, SE, S, SW, NW; each boundary belongs to the sector that begins there. A zero-length
// offset has no bearing and gives Point2D::zero. Throws std::invalid_argument("Wrong type
// specified!") for the corner families, which no drag snaps to.
Point2D QuantifyVector(Vector2 source, Vector2 direction, DirectionFamily type);

}  // namespace VarnFramework::Utils::Math
