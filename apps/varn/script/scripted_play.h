// Scripted play: what `varn --headless --script FILE [--report FILE]` does once the game is set
// up. The script is read first, so a bad one stops the run before its first frame; then the game
// comes up to its first screen, the script plays, and the report is written to the report file,
// or else to standard output. A command that fails stops the script; the report then also holds
// "error", the message naming the line.
#pragma once

#include <string>

#include "apps/varn/script/headless_game.h"

namespace varn {

// The process's exit status: 0 when the script ran to its end, 1 when it stopped on a failed
// command (the report is still written), 2 when it could not start (the message says why).
int RunScriptedPlay(const std::string& script, const std::string& report, HeadlessGame& game);

}  // namespace varn
