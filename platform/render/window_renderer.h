// The window back end: a resizable, high-DPI aware desktop window with an SDL renderer (the GPU
// one where there is a real graphics card, else software, whose frames we paint ourselves as
// off-screen), presented with vertical sync. Needs SDL's video
// subsystem, which this class starts and stops.
#pragma once

#include <string>

#include "platform/render/sdl_renderer.h"

struct SDL_Window;

namespace platform {

class WindowRenderer : public SdlRenderer {
  public:
    // `width` x `height` is the window's size in screen units; on a high-DPI screen OutputSize()
    // is larger. Throws std::runtime_error when no window can be opened.
    WindowRenderer(const std::string& title, int width, int height);
    ~WindowRenderer() override;

    void Present() override;
    // The window's size in screen units, which mouse positions are given in.
    PixelSize WindowSize() const;
    // For a tool panel's SDL back end (platform/desktop/imgui_layer.h).
    SDL_Window* SdlWindow() const { return window_; }

  protected:
    SDL_Surface* Canvas() const override;

  private:
    SDL_Window* window_ = nullptr;
};

}  // namespace platform
