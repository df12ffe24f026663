// The command line of the game executable:
//   varn [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--safe-area L,T,R,B]
//        [--level P-L | --random] [--color-symbols] [--script FILE [--report FILE]]
// --headless draws off-screen with dummy video and audio drivers and a virtual clock of exactly
// 1/60 s a frame; --frames stops after N frames (a headless run draws one by default); --screenshot
// saves the last frame as PNG; --size is the window's size or the headless picture's (540x960
// by default); --safe-area stands in for a notched phone's unsafe margins in
// pixels. --level starts on that level as players name it ("1-1" is the first; "★-3" or "star-3" a
// star-pack level); --random on a freshly generated level. --color-symbols shows every path
// colour's symbol for this run, whatever the settings hold. --script plays a script headless and
// writes its report to --report or standard output (apps/varn/script/script.h; 1080x1920 by
// default).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/level_utils.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace varn {

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    platform::PixelSize size{540, 960};
    platform::ScreenInsets safeArea;
    std::optional<LevelUtils::Level> level;
    bool randomLevel = false;
    bool colorSymbols = false;
    std::string script;
    std::string report;
    bool help = false;
};

inline constexpr const char* USAGE =
    "usage: varn [--headless] [--frames N] [--screenshot FILE] [--size WxH] "
    "[--safe-area L,T,R,B] [--level P-L | --random] [--color-symbols] "
    "[--script FILE [--report FILE]]\n";

// The largest side --size takes.
inline constexpr int MAX_SCREEN_SIDE = 8192;

// Throws std::invalid_argument naming the argument that is wrong.
AppOptions ParseAppOptions(const std::vector<std::string>& args);

}  // namespace varn
