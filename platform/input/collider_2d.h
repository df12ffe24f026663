// 2D colliders: boxes and circles on scene objects, placed by their object's transform, and the
// point query over them. The query lists the active, enabled colliders containing the point,
// nearest the camera first (ascending world z) and, at equal z, the most recently created first
// (the one drawn on top). The event system sends a pointer to the first of them.
//
// Lifetime: components like any other; the query returns pointers valid until the next destroy.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class SceneManager;

class Collider2D : public Component {
  public:
    Vector2 offset;  // of the shape's centre, in the object's local units

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
};

// An axis-aligned box in the object's local space (so it turns and scales with the object).
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 worldPoint) const override;
};

// A circle whose radius scales with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 worldPoint) const override;
};

std::vector<Collider2D*> OverlapPointAll(const SceneManager& scenes, Vector2 worldPoint);

}  // namespace platform
