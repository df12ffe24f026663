// One run of the game: a window (or, headless, an off-screen picture), the engine stepping the
// main scene until the window closes or the asked number of frames has run, and an optional
// screenshot of the last frame.
#pragma once

#include "apps/varn/app_options.h"

namespace varn {

// The process's exit status: 0, or 1 after logging what went wrong; a script run's as
// RunScriptedPlay gives it (apps/varn/script/scripted_play.h).
int RunApp(const AppOptions& options);

}  // namespace varn
