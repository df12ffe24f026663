// Scripted play from the command line: `varn --headless --script FILE [--report FILE]
// [--level P-L | --random] [--size WxH]` reads the script, plays it on the board headless and
// writes the report, to the report file or else to standard output. --level names the level as
// players do ("1-1" is the first, "star-3" a star-pack level); the report gives it as ids. A
// command that fails stops the script; the report then also holds "error", the message naming the
// line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/varn/script/scripted_game.h"
#include "platform/render/renderer.h"

namespace varn {

// The largest screen side --size takes.
inline constexpr int MAX_SCREEN_SIDE = 8192;

struct ScriptedPlayOptions {
    // A file, or "-" for standard input.
    std::string script;
    // Empty: standard output.
    std::string report;
    platform::PixelSize size{1080, 1920};
    // None: a random level. Without --level or --random, the first level of the first pack.
    std::optional<ScriptedGame::Level> level = ScriptedGame::Level(0, 0);
    std::filesystem::path contentDir;
};

// Whether the command line asks for scripted play (it has --script).
bool IsScriptedPlay(const std::vector<std::string>& args);
// Reads a scripted play's command line (the content folder is the caller's). Throws
// std::invalid_argument naming the argument that is wrong.
ScriptedPlayOptions ParseScriptedPlayOptions(const std::vector<std::string>& args);

// The process's exit status: 0 when the script ran to its end, 1 when it stopped on a failed
// command (the report is still written), 2 when it could not start (the message says why).
int RunScriptedPlay(const ScriptedPlayOptions& options);

}  // namespace varn
