// The camera component: an orthographic view of the world centred on its object's position,
// filling the screen, or a render target when it has one (the board drawn into a texture that the
// interface then shows). The first active camera is the main one, through which pointers find the
// world; the first active one without a target draws the world on screen, under the interface.
#pragma once

#include <vector>

#include "platform/render/orthographic_camera.h"
#include "platform/render/quad.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class SceneManager;

// A texture made with Renderer::CreateRenderTarget, and its size.
struct RenderTexture {
    TextureId texture = 0;
    PixelSize size;
};

class Camera : public Component {
  public:
    float orthographicSize = 5;  // half the view's height in world units
    Color backgroundColor{0.11f, 0.12f, 0.17f, 1};
    RenderTexture targetTexture;  // none: the screen

    // The view as it is this frame: the object's position, the target's size (the screen's when
    // it has none).
    OrthographicCamera View() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return View().Aspect(); }
    // Screen points are pixels from the top-left corner; z passes through unchanged.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point under a screen point, in the plane z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The first enabled camera on an active object, in creation order; null when there is none.
    static Camera* main(const SceneManager& scenes);
    // Every enabled camera on an active object that draws into a texture, in creation order, in
    // place of what `found` held (its storage is kept: the frame asks every time).
    static void targetCameras(const SceneManager& scenes, std::vector<Camera*>& found);
    // The first enabled camera on an active object that draws on screen; null when none does.
    static Camera* screenCamera(const SceneManager& scenes);
};

}  // namespace platform
