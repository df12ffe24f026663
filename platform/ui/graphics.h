// What drawing needs for one run of the game, made once at start-up on a renderer: the sprite
// set, the fonts, the text cache and a plain white texture; and the frame drawn with them: first
// the world into the texture of each camera that has one, then the world through the screen
// camera, cleared to its background colour (black without one), then every canvas on top. The
// renderer must outlive it.
#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/sprites/sprite_set.h"
#include "platform/text/font_library.h"
#include "platform/text/text_cache.h"

namespace platform {

class Camera;
class SceneManager;

class Graphics {
  public:
    // Throws when the sprites cannot be drawn or SDL_ttf cannot start.
    explicit Graphics(Renderer& renderer, std::string fontDirectory = DEFAULT_FONT_DIRECTORY);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Renderer& renderer() const { return renderer_; }
    const SpriteSet& sprites() const { return sprites_; }
    const Sprite& sprite(SpriteShape shape) const { return sprites_.Get(shape); }
    FontLibrary& fonts() { return fonts_; }
    TextCache& texts() { return texts_; }
    TextureId white() const { return white_; }

    // Paints the frame; Present() and screenshots are the caller's.
    void DrawScene(const SceneManager& scenes);

  private:
    // Hands the collected quads to the renderer.
    void Submit();

    Renderer& renderer_;
    SpriteSet sprites_;
    FontLibrary fonts_;
    TextCache texts_;
    TextureId white_;
    std::vector<Quad> quads_;             // kept between frames to save allocations
    std::vector<Camera*> targetCameras_;  // the same
};

}  // namespace platform
