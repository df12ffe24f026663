#include "platform/render/offscreen_renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {

void OffscreenRenderer::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Off-screen renderer size must be positive, got " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    // SDL's software blending has its fast paths for this format.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        throw std::runtime_error(std::string("Cannot make the off-screen surface: ") +
                                 SDL_GetError());
    }
    Attach(SDL_CreateSoftwareRenderer(surface_.get()));
}

OffscreenRenderer::~OffscreenRenderer() {
    DestroyRenderer();
}

}  // namespace platform
