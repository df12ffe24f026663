/*
 * World placement is worked out from local values by walking up the parents at each call. Nothing
 * is cached, so a changed local value shows in the descendants' world values without any
 * invalidation. The world setters go the other way, turning a world value into a local one through
 * the current parent. Hierarchy edits work on the owning lists, an object's children or a scene's
 * roots: sibling moves reorder such a list in place, while a change of parent goes through the
 * scene manager.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace platform {

namespace {

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;

float SafeDivide(float value, float by) {
    // Just an exact zero is caught, which keeps infinities and NaN out of stored placements.
    return by == 0 ? 0 : value / by;
}

}  // namespace

const Lifetime& Transform::lifetime() const {
    return gameObject_.lifetime();
}

Vector3 Transform::position() const {
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    const Transform* up = parent();
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* up = parent();
    localPosition_ = up ? up->InverseTransformPoint(position) : position;
}

float Transform::rotation() const {
    const Transform* up = parent();
    // Angles add up without wrapping: 350 under a parent at 20 gives 370.
    return up ? up->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    const Transform* up = parent();
    localRotation_ = up ? degrees - up->rotation() : degrees;
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    if (!up)
        return localScale_;
    const Vector3 s = up->lossyScale();
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, rotate, translate, then the same in the parent. With position (10, 5),
    // rotation 90 and scale 2, the point (0, 1) becomes (0, 2), then (-2, 0), then (8, 5).
    const float angle = localRotation_ * DEGREES_TO_RADIANS;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float x = local.x * localScale_.x;
    const float y = local.y * localScale_.y;
    const Vector3 inParent{localPosition_.x + x * c - y * s, localPosition_.y + x * s + y * c,
                           localPosition_.z + local.z * localScale_.z};
    const Transform* up = parent();
    return up ? up->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    // Undoes TransformPoint in reverse, so the outermost ancestor comes off first, then this
    // object's position, rotation and scale. With the placement (10, 5), 90 degrees, scale 2, the
    // point (8, 5) gives (-2, 0), (0, 2) and finally (0, 1).
    const Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
    const Vector3 d = inParent - localPosition_;
    const float angle = localRotation_ * DEGREES_TO_RADIANS;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {SafeDivide(d.x * c + d.y * s, localScale_.x),
            SafeDivide(-d.x * s + d.y * c, localScale_.y), SafeDivide(d.z, localScale_.z)};
}

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
    // Returns the owning list itself, not a copy, so reordering it changes the real sibling order.
    return gameObject_.parent_ ? gameObject_.parent_->children_ : gameObject_.scene_->roots_;
}

Transform* Transform::parent() const {
    GameObject* up = gameObject_.parent();
    return up ? &up->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    // The same parent again is a no-op, and the sibling index stays as it was.
    if (target == gameObject_.parent())
        return;
    // The walk starts at the target itself, so self-parenting is caught too. Without it the object
    // would end up owned by its own subtree.
    for (GameObject* up = target; up; up = up->parent()) {
        if (up == &gameObject_) {
            LogError("[Scene] Cannot put '" + gameObject_.name() + "' under '" + target->name() +
                     "': that is the object itself or one of its descendants.");
            return;
        }
    }
    // Must be read before the move, because these values are derived through the old parent.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    SceneManager& manager = gameObject_.manager();
    Scene& scene = target ? target->scene() : gameObject_.scene();
    // The object cannot be in the target list yet, since an unchanged parent returned above. The
    // count is therefore the index just past the last child.
    const std::size_t last = target ? target->children().size() : scene.rootObjects().size();
    manager.Adopt(manager.Detach(gameObject_), target, scene, last);

    // Runs after the move, so the setters resolve against the new parent. A parent scale of 2
    // turns a world scale of 1 into a local 0.5.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x),
                       SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    // Comes last, when both the new parent and the final placement are set.
    manager.Refresh(gameObject_);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject_.children().size());
}

Transform& Transform::GetChild(int index) const {
    // The negative case has to be caught before the cast to size_t, which would turn it into a
    // huge index.
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("Transform::GetChild: '" + gameObject_.name() + "' has " +
                                std::to_string(childCount()) + " children, no child " +
                                std::to_string(index));
    }
    return gameObject_.children()[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &gameObject_)
            return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = GetSiblingIndex();
    // The index is the final position after the move, and the siblings in between shift by one.
    // Moving a from 0 to 2 in a, b, c, d rotates the first three into b, c, a. Only the owning
    // pointers move, so references to the objects stay valid.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto first = siblings.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

Transform* Transform::Find(std::string_view path) {
    Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        // The first child with the name wins and there is no backtracking: with two children of
        // the same name, the second is not searched. An empty path yields this transform, and a
        // trailing slash is ignored.
        for (const auto& child : current->gameObject_.children()) {
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

}  // namespace platform
