// The off-screen back end: a picture in memory that we paint ourselves (SDL's software renderer
// only reads it back). Headless runs, tests and the level tool draw with it; it needs no video
// driver, and its frames are the same bytes on every run.
#pragma once

#include <memory>

#include "platform/render/sdl_renderer.h"

struct SDL_Surface;

namespace platform {

class OffscreenRenderer : public SdlRenderer {
  public:
    // Throws std::invalid_argument for a size that is not positive.
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;

    void Present() override {}
    // Paints on a new picture of this size from now on, as a resized window does; textures stay.
    // Throws as the constructor does.
    void Resize(int width, int height);

  protected:
    SDL_Surface* Canvas() const override { return surface_.get(); }

  private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
    static Surface MakeSurface(int width, int height);
    Surface surface_;
};

}  // namespace platform
