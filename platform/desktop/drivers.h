// Which SDL drivers a run uses. A window run takes SDL's choice (the desktop's video and sound),
// except that on a machine without a graphics device it draws in software from the start; a
// headless run takes the dummy video and audio drivers, so it needs no display and no sound card
// and draws the same pixels on every machine. Call before anything starts SDL.
#pragma once

#include <filesystem>

namespace platform {

void UseHeadlessDrivers();

// Without a graphics device OpenGL can only be emulated on the processor (Mesa's llvmpipe, which
// loads LLVM and starts a thread per core that lives as long as the process), and the window
// would drop it for our own painting anyway (window_renderer.h): so SDL is told to make the
// software renderer and show its frames straight through the window system, and never starts
// OpenGL. A render driver the player chose (SDL_RENDER_DRIVER) is kept.
void UseWindowDrivers();

// Whether `devices` (the /dev folder) holds a device OpenGL can draw on: a DRM render node
// (dri/renderD*, the kernel's graphics drivers) or NVIDIA's own (nvidia0 and up).
bool HasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace platform
