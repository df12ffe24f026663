// The drawing both back ends share: an SDL_Renderer that paints quads with SDL_RenderCopyExF,
// textures filtered linearly and alpha-blended. A texture part drawn at another size is stretched
// once into a kept copy of that size (dropped after two seconds unused, or with its texture), so
// that a board of tiles costs plain blits frame after frame. Subclasses only make the
// SDL_Renderer (on a window or on a surface in memory) and decide what presenting means.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace platform {

class SdlRenderer : public Renderer {
  public:
    ~SdlRenderer() override;

    PixelSize OutputSize() const override;
    TextureId CreateTexture(const Bitmap& bitmap) override;
    TextureId CreateRenderTarget(PixelSize size) override;
    void DestroyTexture(TextureId texture) override;
    PixelSize TextureSize(TextureId texture) const override;
    void Draw(const Quad& quad) override;
    void RenderFrame(Color background) override;
    void RenderToTexture(TextureId target, Color background) override;
    Bitmap ReadPixels() override;

  protected:
    SdlRenderer() = default;
    // Takes ownership of `renderer`; throws std::runtime_error when it is null. Called once by
    // the subclass's constructor, after it made what the renderer paints on.
    void Attach(SDL_Renderer* renderer);
    // Subclasses that own what the SDL renderer paints on release the renderer here first.
    void DestroyRenderer();
    SDL_Renderer* Sdl() const { return renderer_; }

  private:
    struct Texture {
        SDL_Texture* sdl = nullptr;
        PixelSize size;
        bool target = false;
    };
    const Texture* Find(TextureId id) const;
    TextureId Add(Texture texture);
    void PaintQueue(Color background);
    void Paint(const Quad& quad);

    // Scaled copies of texture parts, by (texture, source x, y, w, h, drawn w, h): stretching is
    // done once, not at every draw, which the software renderer does slowly. Null until the same
    // part is drawn at the same size again.
    using ScaledKey = std::tuple<TextureId, int, int, int, int, int, int>;
    struct Scaled {
        SDL_Texture* sdl = nullptr;  // made at the second draw: sizes that change every frame
        long lastFrame = 0;          // (particles, a growing arrow) are never copied
    };
    SDL_Texture* ScaledCopy(const Texture& texture, TextureId id, const SDL_Rect& src, int w,
                            int h);
    void DropUnusedCopies();
    void DropCopiesOf(TextureId id);
    std::map<ScaledKey, Scaled> scaled_;
    long frame_ = 0;

    SDL_Renderer* renderer_ = nullptr;
    std::vector<Texture> textures_;  // index = id - 1; freed slots have a null texture
    std::vector<Quad> queue_;
};

}  // namespace platform
