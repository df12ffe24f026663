#include "platform/render/offscreen_renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {

void OffscreenRenderer::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

OffscreenRenderer::Surface OffscreenRenderer::MakeSurface(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Off-screen renderer size must be positive, got " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    // 32-bit RGB, as a window's surface: SDL's software blending of ARGB8888 textures has its fast
    // path for it, and a frame stays opaque however its quads blend (the fast path rounds the
    // alpha it writes down).
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) {
        throw std::runtime_error(std::string("Cannot make the off-screen surface: ") +
                                 SDL_GetError());
    }
    return surface;
}

OffscreenRenderer::OffscreenRenderer(int width, int height) : surface_(MakeSurface(width, height)) {
    Attach(SDL_CreateSoftwareRenderer(surface_.get()));
}

void OffscreenRenderer::Resize(int width, int height) {
    Surface surface = MakeSurface(width, height);
    MoveTo(SDL_CreateSoftwareRenderer(surface.get()));
    surface_ = std::move(surface);  // the old renderer, which painted on the old one, is gone
}

OffscreenRenderer::~OffscreenRenderer() {
    DestroyRenderer();
}

}  // namespace platform
