/*
 * Tests points against shapes and orders the hits for picking. A box brings the point into its own
 * space, while a circle is taken out into world space.
 */
#include "platform/input/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 local = transform().InverseTransformPoint(Vector3(worldPoint));
    // Size needs no scaling here, as the point is already in local units. Points on the edge count
    // as inside.
    return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector2 centre = transform().TransformPoint(Vector3(offset)).xy();
    const Vector3 scale = transform().lossyScale();
    const float scaled = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return (worldPoint - centre).sqrMagnitude() <= scaled * scaled;
}

std::vector<Collider2D*> OverlapPointAll(const SceneManager& scenes, Vector2 worldPoint) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : scenes.FindObjectsOfType<Collider2D>()) {
        if (collider->isActiveAndEnabled() && collider->OverlapPoint(worldPoint))
            hits.push_back(collider);
    }
    // Relies on the scene listing colliders in creation order. Reversing puts the newest first,
    // and the stable sort keeps that order among equal z.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return hits;
}

}  // namespace platform
