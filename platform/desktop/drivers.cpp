#include "platform/desktop/drivers.h"

#include <cstdlib>

namespace platform {

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace platform
