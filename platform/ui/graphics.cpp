/*
 * Paints a frame by collecting quads in one reused list and handing them to the renderer in
 * batches. Each target camera's batch is rendered into its texture before the screen batch is
 * collected. The screen batch holds the world, then the interface.
 */
#include "platform/ui/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/world_drawing.h"
#include "platform/ui/ui_drawing.h"

namespace platform {
namespace {

TextureId MakeWhite(Renderer& renderer) {
    Bitmap white(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            white.Set(x, y, {255, 255, 255, 255});
        }
    }
    return renderer.CreateTexture(white);
}

}  // namespace

// `texts_` takes `fonts_`, so `fonts_` must stay declared before it.
Graphics::Graphics(Renderer& renderer, std::string fontDirectory)
    : renderer_(renderer),
      sprites_(renderer),
      fonts_(std::move(fontDirectory)),
      texts_(renderer, fonts_),
      white_(MakeWhite(renderer)) {}

Graphics::~Graphics() {
    renderer_.DestroyTexture(white_);
}

void Graphics::Submit() {
    for (const Quad& quad : quads_) {
        renderer_.Draw(quad);
    }
    // Without this the next batch would draw these quads again; the capacity is kept.
    quads_.clear();
}

void Graphics::DrawScene(const SceneManager& scenes) {
    Camera::targetCameras(scenes, targetCameras_);
    for (const Camera* camera : targetCameras_) {
        AppendWorldQuads(scenes, camera->View(), quads_);
        Submit();
        renderer_.RenderToTexture(camera->targetTexture.texture, camera->backgroundColor);
    }
    const Camera* camera = Camera::screenCamera(scenes);
    // Without a screen camera the world is left out, but the interface is still drawn.
    if (camera) {
        AppendWorldQuads(scenes, camera->View(), quads_);
    }
    AppendUiQuads(scenes, white_, texts_, quads_);
    Submit();
    renderer_.RenderFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    texts_.EndFrame();
}

}  // namespace platform
