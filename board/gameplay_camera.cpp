#include "board/gameplay_camera.h"

#include "platform/engine/engine.h"

// Pointer positions and the camera's screen points are both pixels from the top-left corner.
platform::Vector3 GameplayCamera::ScreenToWorld(platform::Vector2 screenPoint) const {
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

platform::Vector2 GameplayCamera::WorldToPointer(platform::Vector3 world) const {
    return camera->WorldToScreenPoint(world).xy();
}

void GameplayCamera::Awake() {
    platform::Engine::Current().input().SetCamera(this);
}

void GameplayCamera::OnDestroy() {
    auto& input = platform::Engine::Current().input();
    if (input.camera() == this)
        input.SetCamera(nullptr);
}
