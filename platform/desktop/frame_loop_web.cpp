// The web build's frame loop: the browser calls one frame per animation frame, which also paces
// it to the screen. The page has no end of its own: a quit stops the frames, the page stays.
#include <emscripten/emscripten.h>
#include <emscripten/stack.h>

#include "platform/desktop/frame_clock.h"
#include "platform/desktop/frame_loop.h"

namespace platform {
namespace {

// A copy of the loop: the caller's frame, where the loop lives, is gone once Run has left.
struct BrowserRun {
    FrameLoop loop;
    int frames;
    int frame = 0;
    double last = FrameClockSeconds();
};

}  // namespace

int FrameLoop::Run(int frames) {
    if (frames <= 0)
        return 0;
    // Lives as long as the page: the browser keeps calling the frame after Run has left.
    static BrowserRun run{*this, frames};
    // Run leaves by a JavaScript exception, and on its way out each caller's try block hands the
    // stack above it back as free, though the game's objects (the engine, the renderer, ...)
    // live there. The page's script (web/start.js) sets the stack pointer back to this point
    // before anything else runs, so every later frame and event runs beneath them.
    EM_ASM({ Module.varnStackFloor = $0; }, emscripten_stack_get_current());
    emscripten_set_main_loop_arg(
        [](void* data) {
            auto& run = *static_cast<BrowserRun*>(data);
            if (!run.loop.Frame(run.frame, run.frames, run.last))
                emscripten_cancel_main_loop();
        },
        &run, 0, true);
    return run.frame;  // not reached: the browser owns the loop from here
}

}  // namespace platform
