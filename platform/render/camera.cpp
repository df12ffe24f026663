#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"

namespace platform {

OrthographicCamera Camera::View() const {
    const PixelSize screen = Screen::Size();
    return {transform().position().xy(),
            orthographicSize,
            {std::max(screen.width, 1), std::max(screen.height, 1)}};
}

int Camera::pixelWidth() const {
    return View().viewport.width;
}
int Camera::pixelHeight() const {
    return View().viewport.height;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 p = View().WorldToScreen(world.xy());
    return {p.x, p.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return Vector3(View().ScreenToWorld(screen.xy()));
}

Camera* Camera::main(const SceneManager& scenes) {
    for (Camera* camera : scenes.FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace platform
