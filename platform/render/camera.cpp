#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

// The enabled cameras on active objects, in creation order, that `keep` accepts.
template <class Keep>
std::vector<Camera*> FindCameras(const SceneManager& scenes, Keep keep) {
    std::vector<Camera*> found;
    for (Camera* camera : scenes.FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && keep(*camera)) {
            found.push_back(camera);
        }
    }
    return found;
}

}  // namespace

OrthographicCamera Camera::View() const {
    const PixelSize size = targetTexture.texture ? targetTexture.size : Screen::Size();
    return {transform().position().xy(),
            orthographicSize,
            {std::max(size.width, 1), std::max(size.height, 1)}};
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
    const auto found = FindCameras(scenes, [](const Camera&) { return true; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Camera*> Camera::targetCameras(const SceneManager& scenes) {
    return FindCameras(scenes, [](const Camera& c) { return c.targetTexture.texture != 0; });
}

Camera* Camera::screenCamera(const SceneManager& scenes) {
    const auto found =
        FindCameras(scenes, [](const Camera& c) { return c.targetTexture.texture == 0; });
    return found.empty() ? nullptr : found.front();
}

}  // namespace platform
