// Which interface element a touch at a screen point lands on: the top-most graphic that catches
// touches and contains the point (rotation aside), under groups that all catch touches. A hit
// under a non-interactable group still takes the touch, so nothing beneath it reacts, but it
// says so, and the event system delivers no click to it. No hit: the touch goes on to the world.
#pragma once

#include "platform/render/geometry.h"

namespace platform {

class GameObject;
class SceneManager;

struct UiHit {
    GameObject* target = nullptr;
    bool interactable = false;
};

// `screenPoint` in pixels from the top-left corner.
UiHit HitTestUi(const SceneManager& scenes, Vector2 screenPoint);

}  // namespace platform
