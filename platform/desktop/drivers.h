// Which SDL drivers a run uses. A window run takes SDL's choice (the desktop's video and sound);
// a headless run takes the dummy video and audio drivers, so it needs no display and no sound
// card and draws the same pixels on every machine. Call before anything starts SDL.
#pragma once

namespace platform {

void UseHeadlessDrivers();

}  // namespace platform
