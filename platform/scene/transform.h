// Placement of a scene object: local position, rotation about the view axis (degrees, counter-
// clockwise) and scale relative to its parent, the world placement derived from them, and the
// object hierarchy (parent, children in sibling order). z is carried along but has no meaning
// beyond ordering colliders under a point.
//
// Lifetime: every GameObject has exactly one Transform, living and dying with it. The children
// listed here are owned by their parent object; reparenting moves that ownership.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace platform {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& gameObject) : gameObject_(gameObject) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }
    // Its object's: a Ref<Transform> lives as long as the object.
    const Lifetime& lifetime() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    float rotation() const;
    void SetRotation(float degrees);
    // The world scale as the product of the scales up the hierarchy (exact without rotation).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    // A zero scale maps every point of that axis to 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Null for a root object.
    Transform* parent() const;
    // Moves this object under `parent` (null: to the root of its scene) as its last child.
    // `worldPositionStays` keeps the world placement, otherwise the local values are kept.
    // Parenting under itself or a descendant is refused with an error line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    // Throws std::out_of_range naming the object when there is no such child.
    Transform& GetChild(int index) const;
    // Position among the siblings (the scene's root objects, for a root object).
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a slash-separated path of names ("Board/Tile 3"), or null.
    Transform* Find(std::string_view path);

  private:
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    GameObject& gameObject_;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace platform
