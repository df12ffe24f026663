// The drawing both back ends share: an SDL_Renderer that paints quads with SDL_RenderCopyExF,
// textures filtered linearly and alpha-blended. Textures are kept in ARGB8888, the format SDL's
// software blitter blends fastest, and that blitter is fastest of all without a tint: a texture
// part drawn at another size or with a tint is prepared once into a kept copy of that size with
// the tint applied (and turned, for a quarter turn), so that a board of tiles costs plain blits
// frame after frame. A copy is made once the same part, size and tint have been drawn on
// COPY_AFTER_FRAMES frames in a row (sizes and colours a tween passes through are never copied),
// is dropped after two seconds unused, with its texture or when its render target is painted
// again, and all copies together stay within COPY_BUDGET_FRAMES frames' worth of pixels.
// Subclasses only make the SDL_Renderer (on a window or on a surface in memory) and decide what
// presenting means.
//
// Where SDL paints in software on a 32-bit RGB picture we can reach (off-screen, or a window
// without a graphics card), SDL's blitter is left out: textures and render targets are kept as
// pixels of our own and every quad is painted by a PixelPainter, which tints, scales and blends
// in one pass; its copies are kept untinted (it tints as it blends), and made only where the
// stretching or turning would otherwise be done again every frame. A render target's quads are
// painted when its texels are first needed, or straight onto the frame where it is shown whole
// over all of it. SDL then only reads the frame back, shows it and paints the overlay.
#pragma once

#include <functional>

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/pixel_painter.h"
#include "platform/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;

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
    // What the SDL renderer paints on, when it paints in software on a picture of 32-bit RGB
    // words (red in the third byte) that we may paint ourselves; else null. Asked when the
    // renderer is attached, which decides for good who paints, and at every frame.
    virtual SDL_Surface* Canvas() const { return nullptr; }

  private:
    // Quads with their place in the queue, which breaks ties in the sort: std::sort needs no
    // buffer, where std::stable_sort allocates one every frame.
    struct Queued {
        Quad quad;
        int place = 0;
    };
    struct Texture {
        SDL_Texture* sdl = nullptr;
        PixelSize size;
        bool target = false;
        // No texel is transparent (a render target last painted on an opaque background, or a
        // texture made so): shown untinted, unturned and at its size, it is copied, not blended.
        bool opaque = false;
        // The texels, 0xAARRGGBB, when we paint ourselves (then there is no SDL texture). A
        // render target's are made when first needed.
        std::vector<std::uint32_t> texels{};
        // When we paint ourselves, a render target's quads wait here until its texels are
        // needed: a target shown whole over the whole frame (the board's view) is painted
        // straight onto the frame, and needs no texels of its own.
        std::vector<Queued> pending{};
        Color pendingBackground{};
        bool hasPending = false;
        bool Live() const { return sdl || target || !texels.empty(); }
    };
    const Texture* Find(TextureId id) const;
    // The texels of `texture`, read back through a render target, in TEXTURE_FORMAT.
    std::vector<std::uint32_t> ReadTexels(const Texture& texture);
    TextureId Add(Texture texture);
    // Where a quad lands in whole pixels, and what of its texture it shows; none when nothing
    // shows.
    struct Placement {
        PixelRect src, dst;
        float pivotX = 0, pivotY = 0;  // relative to dst's corner
    };
    static std::optional<Placement> Place(const Quad& quad, PixelSize textureSize);
    static void SortQueue(std::vector<Queued>& queue);
    void PaintQueue(Color background);
    void Paint(const Quad& quad);
    // `queue` painted by the painter, on `pixels` cleared to `background`; `painting` is the
    // render target they are (0 for the frame), which never shows in itself.
    void PaintPixels(const PixelSpan& pixels, std::vector<Queued>& queue, Color background,
                     TextureId painting);
    // The texels of `id`, with its waiting quads painted on them.
    void Ready(TextureId id);
    // Paints the render targets whose waiting quads show `id`, before it changes or goes.
    void ReadyUsersOf(TextureId id);
    // Whether the quad at `at` shows all of render target `t` as it is, over the whole of
    // `pixels`, so that its quads may be painted there instead.
    static bool ShowsWhole(const PixelSpan& pixels, const Texture& t, const Placement& at,
                           const Quad& quad);
    void PaintFrameSurface(Color background);
    // Whether `quad` hides every pixel of `pixels`, so that they need no clearing first.
    bool CoversOpaquely(const PixelSpan& pixels, const Quad& quad, TextureId painting) const;
    // One quad by the painter, from a prepared copy where there is one; `under` as in PixelQuad.
    void PaintTexels(const PixelSpan& pixels, TextureId id, Texture& texture, const Placement& at,
                     const Quad& quad, std::optional<std::uint32_t> under);
    // Whether a quad placed at `at` reaches every edge of `pixels`.
    static bool LiesOverAll(const PixelSpan& pixels, const Placement& at);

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
        SDL_Texture* sdl = nullptr;         // null until drawn on enough frames in a row
        std::vector<std::uint32_t> texels;  // instead, when we paint ourselves
        long lastFrame = 0;
        int framesInARow = 0;
    };
    // The entry for key, counted as drawn on this frame.
    Copy& Counted(const CopyKey& key);
    bool Affordable(const CopyKey& key) const;
    // The prepared copy for key, or null while there is none (yet).
    SDL_Texture* PreparedCopy(const Texture& texture, const CopyKey& key);
    const std::vector<std::uint32_t>* PreparedTexels(Texture& texture, const CopyKey& key);
    // The texels of the copy for key: sampled, tinted and turned.
    void MakeTexels(Texture& texture, const CopyKey& key, std::vector<std::uint32_t>& out);
    static void Turn(const std::vector<std::uint32_t>& upright, int w, int h, int quarterTurns,
                     std::vector<std::uint32_t>& turned);
    SDL_Texture* MakeCopy(const Texture& texture, const CopyKey& key);
    // A static texture holding the render target `copy` (w x h) turned; frees `copy`.
    SDL_Texture* Turned(SDL_Texture* copy, int w, int h, int quarterTurns);
    void DropUnusedCopies();
    void DropCopiesOf(TextureId id);
    void Drop(Copy& copy);
    void SortCopies();
    // The first sortedCopies_ sorted by key, then the parts first drawn this frame, sorted in at
    // its end; the storage is kept, so frames that draw what earlier frames drew allocate
    // nothing.
    std::vector<Copy> copies_;
    size_t sortedCopies_ = 0;
    long copyBytes_ = 0;
    long frame_ = 0;

    SDL_Renderer* renderer_ = nullptr;
    bool paintsPixels_ = false;
    PixelPainter painter_;
    std::vector<std::uint32_t> upright_, scratch_;  // kept storage for copies made on the fly
    Overlay overlay_;
    std::vector<Texture> textures_;  // index = id - 1; freed slots have a null texture
    std::vector<Queued> queue_;
};

}  // namespace platform
