/*
 * Steers SDL through environment variables and hints, which it reads when its subsystems and
 * renderers start, and looks for graphics devices by file name alone.
 */
#include "platform/desktop/drivers.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "core/log.h"

namespace platform {

void UseHeadlessDrivers() {
    // The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void UseWindowDrivers() {
    if (std::getenv("SDL_RENDER_DRIVER") || HasGraphicsDevice())
        return;
    Log("[Render] No graphics device; painting the frames in software");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool HasGraphicsDevice(const std::filesystem::path& devices) {
    std::error_code error;
    // With an error code, a missing dri folder gives no exception and the loop is skipped.
    for (std::filesystem::directory_iterator node(devices / "dri", error), end;
         !error && node != end; node.increment(error)) {
        const std::string name = node->path().filename().string();
        // "renderD" is 7 characters, so at least one more must follow.
        if (name.starts_with("renderD") && name.size() > 7)
            return true;
    }
    // nvidiactl and nvidia-modeset are NVIDIA's control devices; the cards are nvidia0, 1, ...
    for (int card = 0; card < 16; ++card) {
        if (std::filesystem::exists(devices / ("nvidia" + std::to_string(card)), error))
            return true;
    }
    return false;
}

}  // namespace platform
