// The two things the event system asks of the drawing and interface layers: which interface
// element catches a screen point, and where a screen point lies in the world (for colliders).
//
// Lifetime: the event system keeps plain pointers; an implementation removes itself (or is
// replaced) before it is destroyed.
#pragma once

#include "platform/scene/math.h"

namespace platform {

class GameObject;

// Implemented by the interface layer: the top-most element that catches the point (which then
// receives the pointer, or blocks it when neither it nor its parents handle it), or null to let
// the point through to the colliders of the world.
class IPointerHitTester {
  public:
    virtual ~IPointerHitTester() = default;
    virtual GameObject* HitTest(Vector2 screenPoint) const = 0;
};

// Implemented by the camera: the world point under a screen point (pixels from the top-left
// corner), with z = 0.
class IScreenToWorld {
  public:
    virtual ~IScreenToWorld() = default;
    virtual Vector3 ScreenToWorld(Vector2 screenPoint) const = 0;
};

}  // namespace platform
