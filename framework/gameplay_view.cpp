/*
 * Routes the board camera's picture into a render target that the raw image shows. Refresh finds
 * the camera, releases the old target and hands a new one to camera and image; activation only
 * switches the camera on or off. Both Refresh and OnDestroy go through ReleaseTexture, which takes
 * the old texture from camera and image together.
 */
#include "framework/gameplay_view.h"

#include "core/log.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace VarnFramework::Gameplay {

platform::Camera* GameplayView::FindBoardCamera() const {
    platform::GameObject* object = scenes().Find(CAMERA_NAME);
    return object ? object->GetComponent<platform::Camera>() : nullptr;
}

void GameplayView::LateUpdate() {
    // Nothing happens before a camera has been joined, so a scene without one does not log the
    // error each frame.
    if (boardCamera && platform::Screen::Size() != texture.size)
        Refresh();
}

void GameplayView::Refresh() {
    platform::Camera* camera = FindBoardCamera();
    if (!camera) {
        LogError(
            "[Gameplay] GameplayCamera not found. Make sure to add this script to the main "
            "camera inside Gameplay scene.");
        return;
    }
    boardCamera = camera;
    camera->SetEnabled(isActive);
    if (!renderer || !rawImage)
        return;
    // Must come before the texture field is overwritten, since the view needs the old handle to
    // destroy the old target.
    ReleaseTexture();
    const platform::PixelSize size = platform::Screen::Size();
    texture = {renderer->CreateRenderTarget(size), size};
    camera->targetTexture = texture;
    rawImage->texture = texture.texture;
    rawImage->color = platform::Color::white();
}

void GameplayView::Activate() {
    isActive = true;
    if (platform::Camera* camera = boardCamera.Get())
        camera->SetEnabled(true);
    TabView::Activate();
}

void GameplayView::Deactivate() {
    isActive = false;
    if (platform::Camera* camera = boardCamera.Get())
        camera->SetEnabled(false);
    TabView::Deactivate();
}

void GameplayView::ReleaseTexture() {
    // A target that something else gave the camera is left alone.
    if (platform::Camera* camera = boardCamera.Get();
        camera && camera->targetTexture.texture == texture.texture)
        camera->targetTexture = {};
    if (renderer && texture.texture)
        renderer->DestroyTexture(texture.texture);
    texture = {};
    if (rawImage)
        rawImage->texture = 0;
}

void GameplayView::OnDestroy() {
    ReleaseTexture();
    TabView::OnDestroy();
}

}  // namespace VarnFramework::Gameplay
