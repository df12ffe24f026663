// The drawing both back ends share: an SDL_Renderer that paints quads with SDL_RenderCopyExF,
// textures filtered linearly and alpha-blended. Textures are kept in ARGB8888, the format SDL's
// software blitter blends fastest, and that blitter is fastest of all without a tint: a texture
// part drawn at another size or with a tint is prepared once into a kept copy of that size with
// the tint applied (and turned, for a quarter turn), so that a board of tiles costs plain blits
// frame after frame. A copy is made
// once the same part, size and tint have been drawn on COPY_AFTER_FRAMES frames in a row (sizes
// and colours a tween passes through are never copied), is dropped after two seconds unused or
// with its texture, and all copies together stay within COPY_BUDGET_BYTES. Subclasses only make
// the SDL_Renderer (on a window or on a surface in memory) and decide what presenting means.
#pragma once

#include <functional>

#include <compare>
#include <cstdint>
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

    // Drawn over each frame once its quads are painted, before it is read or shown: a tool panel
    // that paints with SDL itself. An empty overlay takes it away; whoever sets one takes it away
    // before it goes.
    using Overlay = std::function<void(SDL_Renderer* renderer)>;
    void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

  protected:
    SdlRenderer() = default;
    // Takes ownership of `renderer`; throws std::runtime_error when it is null. Called once by
    // the subclass's constructor, after it made what the renderer paints on.
    void Attach(SDL_Renderer* renderer);
    // Subclasses that own what the SDL renderer paints on release the renderer here first.
    void DestroyRenderer();
    // Moves every texture, with its id and its texels, to `renderer` (a new one made on something
    // else to paint on) and destroys the old renderer; prepared copies are made anew. Throws
    // std::runtime_error when `renderer` is null or a texture cannot be moved.
    void MoveTo(SDL_Renderer* renderer);
    SDL_Renderer* Sdl() const { return renderer_; }

  private:
    struct Texture {
        SDL_Texture* sdl = nullptr;
        PixelSize size;
        bool target = false;
        // A render target last painted on an opaque background: shown untinted, it is copied
        // instead of blended.
        bool opaque = false;
    };
    const Texture* Find(TextureId id) const;
    // The texels of `texture`, read back through a render target, in TEXTURE_FORMAT.
    std::vector<std::uint32_t> ReadTexels(const Texture& texture);
    TextureId Add(Texture texture);
    void PaintQueue(Color background);
    void Paint(const Quad& quad);

    // A texture part as drawn: its source pixels, the size it lands at and its tint (RGBA bytes).
    struct CopyKey {
        TextureId texture = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int drawnW = 0, drawnH = 0;
        std::uint32_t tint = 0;
        int quarterTurns = 0;  // clockwise, 0 to 3; other angles are turned at every draw
        auto operator<=>(const CopyKey&) const = default;
    };
    struct Copy {
        CopyKey key;
        SDL_Texture* sdl = nullptr;  // null until drawn on enough frames in a row
        long lastFrame = 0;
        int framesInARow = 0;
    };
    // The prepared copy for key, or null while there is none (yet).
    SDL_Texture* PreparedCopy(const Texture& texture, const CopyKey& key);
    SDL_Texture* MakeCopy(const Texture& texture, const CopyKey& key);
    // A static texture holding the render target `copy` (w x h) turned; frees `copy`.
    SDL_Texture* Turned(SDL_Texture* copy, int w, int h, int quarterTurns);
    void DropUnusedCopies();
    void DropCopiesOf(TextureId id);
    void Drop(Copy& copy);
    // Sorted by key; its storage is kept, so frames that draw what earlier frames drew allocate
    // nothing.
    std::vector<Copy> copies_;
    long copyBytes_ = 0;
    long frame_ = 0;

    SDL_Renderer* renderer_ = nullptr;
    Overlay overlay_;
    std::vector<Texture> textures_;  // index = id - 1; freed slots have a null texture
    // Quads with their place in the queue, which breaks ties in the sort: std::sort needs no
    // buffer, where std::stable_sort allocates one every frame.
    struct Queued {
        Quad quad;
        int place = 0;
    };
    std::vector<Queued> queue_;
};

}  // namespace platform
