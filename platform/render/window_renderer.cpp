/*
 * Opens a desktop window and picks how frames reach it: first an accelerated SDL renderer with
 * vertical sync, then a software one when that fails or turns out to be OpenGL run on the
 * processor. The constructor starts SDL video, opens the window and gives the renderer to the base
 * class through Attach; the destructor undoes these steps in reverse. Under a software renderer,
 * Canvas() offers the window's own pixels for direct painting.
 */
#include "platform/render/window_renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "core/log.h"

namespace platform {
namespace {

// Whether `renderer` draws with OpenGL rasterised on the processor (Mesa's llvmpipe or softpipe,
// as on a machine without a graphics card): there our own painting costs a fraction of it.
bool EmulatedGraphicsCard(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // rfind from position 0 is a prefix test, so "opengles2" passes as well as "opengl"; other
    // drivers are ruled out before any GL call.
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).rfind("opengl", 0) != 0) {
        return false;
    }
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so this code needs no OpenGL library to link; when the lookup fails
    // the card counts as a real one.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    const std::string_view text = name ? reinterpret_cast<const char*>(name) : "";
    return text.find("llvmpipe") != std::string_view::npos ||
           text.find("softpipe") != std::string_view::npos;
}

SDL_Window* OpenWindow(const std::string& title, int width, int height) {
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // Copied before the subsystem stops, as SDL's error text may change by then. The subsystem
        // is stopped here because the constructor calls this outside its try block and its
        // destructor will not run after a throw.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the window: " + reason);
    }
    return window;
}

// A software renderer showing its frames straight through the window system: SDL would
// otherwise show them through an OpenGL texture, which costs more than the painting.
SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) {
        return renderer;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);  // a system without its own
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

WindowRenderer::WindowRenderer(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Window size must be positive, got " + std::to_string(width) +
                                    " x " + std::to_string(height));
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());
    }
    window_ = OpenWindow(title, width, height);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && EmulatedGraphicsCard(renderer)) {
        Log("[Render] OpenGL is emulated on the processor; painting the frames in software");
        // The renderer goes before the window it draws to.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        // The window was made anew for OpenGL; a fresh one shows plain pixels.
        SDL_DestroyWindow(window_);
        window_ = OpenWindow(title, width, height);
    } else if (!renderer) {
        LogWarning(std::string("[Render] No accelerated renderer, drawing in software: ") +
                   SDL_GetError());
    }
    if (!renderer) {
        renderer = SoftwareRenderer(window_);
    }
    try {
        Attach(renderer);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the window and the
        // subsystem are released here.
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

WindowRenderer::~WindowRenderer() {
    // The order matters: the renderer depends on the window, and both depend on the video
    // subsystem.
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
    // Fetched anew on each call, since SDL replaces the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Only 32-bit pixels laid out as 0x00RRGGBB are accepted; another layout, or no surface, gives
    // null.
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
