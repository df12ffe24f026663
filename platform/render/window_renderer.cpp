#include "platform/render/window_renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "core/log.h"

namespace platform {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Window size must be positive, got " + std::to_string(width) +
                                    " x " + std::to_string(height));
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the window: " + reason);
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        LogWarning(std::string("[Render] No accelerated renderer, drawing in software: ") +
                   SDL_GetError());
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    try {
        Attach(renderer);
    } catch (...) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

WindowRenderer::~WindowRenderer() {
    DestroyRenderer();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderer::Present() {
    SDL_RenderPresent(Sdl());
}

SDL_Surface* WindowRenderer::Canvas() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(Sdl(), &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const bool rgb = surface && surface->format->BytesPerPixel == 4 &&
                     surface->format->Rmask == 0x00ff0000 && surface->format->Gmask == 0x0000ff00 &&
                     surface->format->Bmask == 0x000000ff;
    return rgb ? surface : nullptr;
}

PixelSize WindowRenderer::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

}  // namespace platform
