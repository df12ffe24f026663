// The renderer interface: owns textures and turns a frame's quads into pixels. Two back ends
// implement it, a window (WindowRenderer) and an off-screen picture in memory
// (OffscreenRenderer); both share SdlRenderer, and where both draw in software they paint alike
// (PixelPainter), so a frame is the same bytes on either.
//
// A frame: Draw() any number of quads, RenderFrame() to paint them sorted, optionally
// ReadPixels() or SaveScreenshot(), then Present(). Quads may first be painted into a render
// target (RenderToTexture), a texture that later quads then show like any other. Textures live
// until destroyed or until the renderer goes; the renderer must outlive every holder of a
// TextureId.
#pragma once

#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/color.h"
#include "platform/render/quad.h"

namespace platform {

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The size of the drawable area in pixels (larger than the window on high-DPI screens).
    virtual PixelSize OutputSize() const = 0;

    // Uploads a straight-alpha RGBA bitmap; throws std::runtime_error when it cannot.
    virtual TextureId CreateTexture(const Bitmap& bitmap) = 0;
    // A texture to paint into, transparent until painted; throws std::runtime_error when it
    // cannot be made.
    virtual TextureId CreateRenderTarget(PixelSize size) = 0;
    // Destroying 0 or an unknown id does nothing.
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual PixelSize TextureSize(TextureId texture) const = 0;

    // Queues a quad for the current frame.
    virtual void Draw(const Quad& quad) = 0;
    // Clears to `background`, paints the queued quads back to front and empties the queue.
    virtual void RenderFrame(Color background) = 0;
    // The same into a render target instead of the frame; a texture that is not a render target
    // is refused with an error line, and the queue is emptied all the same.
    virtual void RenderToTexture(TextureId target, Color background) = 0;
    // The painted frame; valid between RenderFrame() and Present().
    virtual Bitmap ReadPixels() = 0;
    // Shows the frame (a window) or does nothing (off-screen).
    virtual void Present() = 0;

    // ReadPixels() saved as PNG; throws std::runtime_error naming the path on failure.
    void SaveScreenshot(const std::string& path) { ReadPixels().SavePng(path); }
};

}  // namespace platform
