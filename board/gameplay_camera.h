// The board scene's camera as the input system sees it: pointer positions (pixels from the
// top-left corner) turned into world points for the colliders of tiles and tips. It hands itself
// to the engine's event system when it awakes and takes itself back when destroyed.
#pragma once

#include "platform/input/hit_testing.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

class GameplayCamera : public platform::Component, public platform::IScreenToWorld {
  public:
    explicit GameplayCamera(platform::Camera& camera) : camera(&camera) {}

    platform::Vector3 ScreenToWorld(platform::Vector2 screenPoint) const override;
    // A world point as a pointer position (pixels from the top-left corner).
    platform::Vector2 WorldToPointer(platform::Vector3 world) const;

    platform::Camera* camera;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
