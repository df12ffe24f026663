#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

// The cameras among the components, in creation order. They are looked for again only when
// components come or go: the frame asks for its cameras every time, and a type check of every
// component of a big board was a tenth of an idle frame. Kept per thread, as games may run side
// by side in tests; the storage is reused, so an idle frame allocates nothing for it.
const std::vector<Camera*>& AllCameras(const SceneManager& scenes) {
    thread_local std::uint64_t stamp = 0;
    thread_local std::vector<Camera*> cameras;
    if (stamp != scenes.componentsStamp()) {
        stamp = scenes.componentsStamp();
        cameras.clear();
        for (Component* component : scenes.components()) {
            if (auto* camera = dynamic_cast<Camera*>(component))
                cameras.push_back(camera);
        }
    }
    return cameras;
}

// Calls `found` with each enabled camera on an active object, in creation order, that `keep`
// accepts, until it returns false.
template <class Keep, class Found>
void FindCameras(const SceneManager& scenes, Keep keep, Found found) {
    for (Camera* camera : AllCameras(scenes)) {
        if (camera->isActiveAndEnabled() && keep(*camera) && !found(camera)) {
            return;
        }
    }
}

template <class Keep>
Camera* FirstCamera(const SceneManager& scenes, Keep keep) {
    Camera* first = nullptr;
    FindCameras(scenes, keep, [&](Camera* camera) {
        first = camera;
        return false;
    });
    return first;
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
    return FirstCamera(scenes, [](const Camera&) { return true; });
}

void Camera::targetCameras(const SceneManager& scenes, std::vector<Camera*>& found) {
    found.clear();
    FindCameras(
        scenes, [](const Camera& c) { return c.targetTexture.texture != 0; },
        [&](Camera* camera) {
            found.push_back(camera);
            return true;
        });
}

Camera* Camera::screenCamera(const SceneManager& scenes) {
    return FirstCamera(scenes, [](const Camera& c) { return c.targetTexture.texture == 0; });
}

}  // namespace platform
