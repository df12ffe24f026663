/*
 * Builds an orthographic view afresh on each call and picks cameras out of a scene. Pixel sizes
 * and point conversions go through View, while the static lookups share FindCameras and differ in
 * their filter and in when they stop.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/components_of_type.h"

namespace platform {
namespace {

// Calls `found` with each enabled camera on an active object, in creation order, that `keep`
// accepts, until it returns false.
template <class Keep, class Found>
void FindCameras(const SceneManager& scenes, Keep keep, Found found) {
    for (Component* component : ComponentsOfType<Camera>(scenes)) {
        auto* camera = static_cast<Camera*>(component);
        // Order matters: a camera that `keep` rejects never reaches `found`, so it cannot end the
        // walk.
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
        // False ends the walk, so later matches do not overwrite the first.
        return false;
    });
    return first;
}

}  // namespace

OrthographicCamera Camera::View() const {
    const PixelSize size = targetTexture.texture ? targetTexture.size : Screen::Size();
    // A size of 0 x 0 becomes 1 x 1, which keeps the ratio of the sides finite.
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

// Cameras with a target texture count too, so the result can differ from screenCamera's.
Camera* Camera::main(const SceneManager& scenes) {
    return FirstCamera(scenes, [](const Camera&) { return true; });
}

void Camera::targetCameras(const SceneManager& scenes, std::vector<Camera*>& found) {
    found.clear();
    FindCameras(
        scenes, [](const Camera& c) { return c.targetTexture.texture != 0; },
        [&](Camera* camera) {
            found.push_back(camera);
            // True keeps the walk going until every match is collected.
            return true;
        });
}

Camera* Camera::screenCamera(const SceneManager& scenes) {
    return FirstCamera(scenes, [](const Camera& c) { return c.targetTexture.texture == 0; });
}

}  // namespace platform
