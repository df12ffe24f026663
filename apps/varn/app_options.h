// The command line of the game executable:
//   varn [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--safe-area L,T,R,B]
// --headless draws off-screen with dummy video and audio drivers and a virtual clock of exactly
// 1/60 s a frame; --frames stops after N frames (a headless run draws one by default); --screenshot
// saves the last frame as PNG; --size is the window's size or the headless picture's (540x960
// by default); --safe-area stands in for a notched phone's unsafe margins in
// pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace varn {

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    platform::PixelSize size{540, 960};
    platform::ScreenInsets safeArea;
    bool help = false;
};

inline constexpr const char* USAGE =
    "usage: varn [--headless] [--frames N] [--screenshot FILE] [--size WxH] "
    "[--safe-area L,T,R,B]\n";

// Throws std::invalid_argument naming the argument that is wrong.
AppOptions ParseAppOptions(const std::vector<std::string>& args);

}  // namespace varn
