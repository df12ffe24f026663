// The off-screen back end: SDL's software renderer painting into a picture in memory. Headless
// runs, tests and the level tool draw with it; it needs no video driver, and its frames are the
// same bytes on every run.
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

  private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, FreeSurface> surface_;
};

}  // namespace platform
