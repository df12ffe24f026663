// Runs a play script on the game, command after command, the way a finger and a keyboard would
// play it: every pointer event gets a frame of its own, drags and paths move in small steps one
// frame apart.
#pragma once

#include "apps/varn/script/script.h"
#include "apps/varn/script/scripted_game.h"

namespace varn {

// A path moves this many steps from one cell centre to the next, a frame after each, slow
// enough for the tip (which trails the finger by a few frames) to turn every corner with it.
inline constexpr int PATH_STEPS_PER_CELL = 8;
// Frames the finger rests on a path's last cell before lifting, so the tip reaches it: lifting
// earlier sends the tip back to the tile it stood on and the last step is lost.
inline constexpr int PATH_SETTLE_FRAMES = 6;
// wait-idle gives up after 10 s of frames.
inline constexpr int WAIT_IDLE_MAX_FRAMES = 600;

// Throws ScriptError naming the line of the command that failed and what went wrong (a command
// fails on std::runtime_error, its own or the game's).
void RunScript(const Script& script, ScriptedGame& game);

}  // namespace varn
