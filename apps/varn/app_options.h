// The command line of the game executable:
//   varn [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--safe-area L,T,R,B]
//        [--level P-L | --random | --daily [YYYY-MM-DD]] [--date YYYY-MM-DD[THH:MM]]
//        [--color-symbols] [--lang CODE]
//        [--notification ID] [--script FILE [--report FILE]] [varn://LINK]
//        [--editor [NAME] [--grid WxH] [--force]] [--replay FILE|CODE]
// --headless draws off-screen with dummy video and audio drivers and a virtual clock of exactly
// 1/60 s a frame; --frames stops after N frames (a headless run draws one by default); --screenshot
// saves the last frame as PNG; --size is the window's size or the headless picture's (540x960
// by default); --safe-area stands in for a notched phone's unsafe margins in
// pixels. --level starts on that level as players name it ("1-1" is the first; "★-3" or "star-3" a
// star-pack level); --random on a freshly generated level; --daily on the daily puzzle of that
// date (today's, in the local time zone, without one). --date runs the device's clock from that
// local time on (midnight without a time), for every feature that asks what day it is (the daily
// bonus, the daily puzzle, the rating prompt, reminders). --color-symbols shows every path
// colour's symbol for this run, whatever the settings hold. --lang shows the texts in that language
// ("ar", "de", "pt-BR") instead of the device's. --notification starts the game as if the player
// had touched the reminder notification of that general id (see
// engagement/native_local_notifications_service.h). --script plays a script headless and
// writes its report to --report or standard output (apps/varn/script/script.h; 1080x1920 by
// default). A varn:// address is a link the desktop opened the game with (the desktop entry
// registers the scheme); it is kept in `link` and logged. --editor opens the level editor (on the
// record NAME when it exists; 960x720 by default) with a grid of --grid cells (5x9), and --force
// lets its saves replace a record of the same name without asking. --replay plays a play record
// (a file, or its share code; a varn://replay?record=CODE link does the same) back on its level,
// at its own pace, in the board scene alone: nothing is stored. A record that cannot be read (or
// names a level the catalogue lacks) is refused: the game starts as usual and says so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/point2d.h"
#include "platform/device/clock.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "progression/daily_level.h"
#include "progression/level_utils.h"

namespace varn {

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    platform::PixelSize size{540, 960};
    platform::ScreenInsets safeArea;
    std::optional<LevelUtils::Level> level;
    bool randomLevel = false;
    // --daily: the date given, or today's once the game starts.
    bool daily = false;
    std::optional<DailyDate> dailyDate;
    // --date: the moment the device's clock starts at; the real clock without it.
    std::optional<platform::WallTime> date;
    bool colorSymbols = false;
    std::string language;  // empty: the device's
    std::optional<int> notification;
    std::string script;
    std::string report;
    std::string link;
    bool editor = false;
    std::string editorLevel;
    VarnFramework::Utils::Math::Point2D editorGrid{5, 9};
    bool force = false;
    std::string replay;
    bool help = false;
    bool version = false;
};

inline constexpr const char* USAGE =
    "usage: varn [--headless] [--frames N] [--screenshot FILE] [--size WxH] "
    "[--safe-area L,T,R,B] [--level P-L | --random | --daily [YYYY-MM-DD]] [--date DATE] "
    "[--color-symbols] "
    "[--lang CODE] [--notification ID] "
    "[--script FILE [--report FILE]] [--editor [NAME] [--grid WxH] [--force]] "
    "[--replay FILE|CODE] [--version] [--help] [varn://LINK]\n";

// --help: every option, one line each.
inline constexpr const char* HELP =
    "usage: varn [OPTION]... [varn://LINK]\n"
    "Varn, a path puzzle: drag each coloured tip across the grid until every tile is filled.\n"
    "\n"
    "  --headless           draw off-screen, with dummy video and audio, 1/60 s a frame\n"
    "  --frames N           stop after N frames (a headless run draws one unless told)\n"
    "  --screenshot FILE    save the last frame as a PNG picture\n"
    "  --size WxH           the window's size, or the picture's (540x960)\n"
    "  --safe-area L,T,R,B  unsafe screen margins in pixels, as on a notched phone\n"
    "  --level P-L          start on that level: 1-1 is the first, star-3 a star-pack level\n"
    "  --random             start on a freshly generated level\n"
    "  --daily [YYYY-MM-DD] start on the daily puzzle of that date (today without one)\n"
    "  --date YYYY-MM-DD[THH:MM]  run the device's clock from that local time (a given day)\n"
    "  --color-symbols      show every path colour's symbol, whatever the settings say\n"
    "  --lang CODE          show the texts in that language (en, ar, de, es, pt-BR)\n"
    "  --notification ID    start as if the reminder notification ID had been touched\n"
    "  --script FILE        play a script headless (with --headless; 1080x1920 unless --size)\n"
    "  --report FILE        write the script's report there instead of to standard output\n"
    "  --editor [NAME]      open the level editor, on the record NAME when there is one\n"
    "  --grid WxH           the editor's grid in cells (5x9)\n"
    "  --force              let the editor save over a record of the same name without asking\n"
    "  --replay FILE|CODE   play a play record back on its level (nothing is stored)\n"
    "  --version            print the version and the commit it was built from\n"
    "  --help, -h           print this help\n"
    "  varn://LINK          a link the game was opened with (from a browser or the desktop)\n"
    "\n"
    "Environment: VARN_DATA_DIR (progress and logs), VARN_CONTENT_DIR (levels and settings).\n";

// The longest link taken from the command line.
inline constexpr std::size_t MAX_LINK_LENGTH = 4096;

// The editor's window unless --size says otherwise: room for the panel beside the grid.
inline constexpr platform::PixelSize EDITOR_SIZE{960, 720};

// The largest side --size takes.
inline constexpr int MAX_SCREEN_SIDE = 8192;

// Throws std::invalid_argument naming the argument that is wrong.
AppOptions ParseAppOptions(const std::vector<std::string>& args);

}  // namespace varn
