// The gameplay screen: a tab view whose raw image shows the board, drawn by the board scene's
// camera (the object "GameplayCamera") into a texture of the screen's size. The image lets touches
// through, so they reach the board's tiles and tips beneath; the picture covers the whole screen,
// so pointer positions need no conversion. The board slides with the screen.
//
// Refresh() joins the board camera of the scene loaded last: it matches the camera to the view's
// active state and gives it a new texture. Whoever loads a board calls it once the board scene has
// started (the play screen's mediator does, on each level load); the view refreshes by itself
// when the screen changes size. A board scene without that camera leaves the screen without a
// picture and logs an error.
//
// Lifetime: a scene object of the main scene; owns the texture it made (through `renderer`, set
// in the scene, which must outlive it).
#pragma once

#include "framework/tab_view.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"
#include "platform/ui/raw_image.h"

namespace VarnFramework::Gameplay {

class GameplayView final : public Tabs::TabView {
  public:
    static constexpr const char* CAMERA_NAME = "GameplayCamera";

    platform::RawImage* rawImage = nullptr;  // set in the scene
    platform::Renderer* renderer = nullptr;  // set in the scene; null shows no picture

    void Refresh();
    void Activate() override;
    void Deactivate() override;
    // The board camera joined, or null.
    platform::Camera* BoardCamera() const { return boardCamera.Get(); }

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    platform::Camera* FindBoardCamera() const;
    void ReleaseTexture();

    bool isActive = true;
    platform::Ref<platform::Camera> boardCamera;
    platform::RenderTexture texture;
};

}  // namespace VarnFramework::Gameplay
