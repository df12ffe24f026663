// The camera component: an orthographic view of the world centred on its object's position,
// filling the screen. The first active camera found is the main one; the world is drawn through
// it under the interface.
#pragma once

#include "platform/render/orthographic_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class SceneManager;

class Camera : public Component {
  public:
    float orthographicSize = 5;  // half the view's height in world units
    Color backgroundColor{0.11f, 0.12f, 0.17f, 1};

    // The view as it is this frame: the object's position, the screen's size.
    OrthographicCamera View() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return View().Aspect(); }
    // Screen points are pixels from the bottom-left corner; z passes through unchanged.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point under a screen point, in the plane z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The first enabled camera on an active object, in creation order; null when there is none.
    static Camera* main(const SceneManager& scenes);
};

}  // namespace platform
