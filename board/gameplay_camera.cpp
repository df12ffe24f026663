#include "board/gameplay_camera.h"

#include "platform/engine/engine.h"

platform::Vector3 GameplayCamera::ScreenToWorld(platform::Vector2 screenPoint) const {
    const float fromBottom = static_cast<float>(camera->pixelHeight()) - screenPoint.y;
    return camera->ScreenToWorldPoint({screenPoint.x, fromBottom, 0});
}

platform::Vector2 GameplayCamera::WorldToPointer(platform::Vector3 world) const {
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(camera->pixelHeight()) - screen.y};
}

void GameplayCamera::Awake() {
    platform::Engine::Current().input().SetCamera(this);
}

void GameplayCamera::OnDestroy() {
    auto& input = platform::Engine::Current().input();
    if (input.camera() == this)
        input.SetCamera(nullptr);
}
