// A play script: the commands a designer, a tester or an end-to-end test writes to drive the game
// from outside, one a line, read before anything runs so that a typo on the last line stops the
// run before the first frame. `#` starts a comment; blank lines are skipped.
//
//   frames N                     advance N frames
//   seconds S                    advance S seconds of game time
//   down X Y | move X Y | up X Y one pointer event, then one frame
//   tap X Y [BUTTON]             down, frame, up, frame; BUTTON left (the default), right or middle
//   wheel STEPS                  the mouse wheel turned STEPS notches in one frame, then a frame:
//                                positive down (towards the user), negative up
//   drag X0 Y0 X1 Y1 [FRAMES]    down, FRAMES evenly spread moves (12 by default), up
//   key NAME                     press and release: back, a letter a-z or a digit 0-9
//   cell X Y [BUTTON]            tap the centre of cell (X, Y) as drawn now: the level editor's
//                                grid in the editor scene, else the board
//   path X0 Y0 X1 Y1 ... Xn Yn   a finger drawing a path through those cell centres
//   solve                        play the level's stored solution with paths
//   press NAME                   tap the centre of the visible button NAME (TabToggle:Gameplay)
//   screenshot FILE              save the current frame as PNG (the rest of the line)
//   wait-idle                    advance until no board animation runs, at most 10 s
//   resize WxH                   the screen becomes W x H pixels, as a window dragged by its edge
//
// Screen points are fractions of the screen, 0..1 from the top-left corner; cells are board
// coordinates (x to the east, y to the north, from the bottom-left cell).
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/point2d.h"
#include "platform/input/pointer_event_data.h"
#include "platform/scene/math.h"

namespace varn {

// Longest single advance a script may ask for: one hour of game time.
inline constexpr int MAX_SCRIPT_FRAMES = 60 * 60 * 60;
inline constexpr int DEFAULT_DRAG_FRAMES = 12;
inline constexpr int MAX_WHEEL_STEPS = 100;
// The largest side a resize takes, as for the game's --size.
inline constexpr int MAX_SCRIPT_SCREEN_SIDE = 8192;

struct ScriptCommand {
    enum class Kind {
        Frames,
        Seconds,
        Down,
        Move,
        Up,
        Tap,
        Wheel,
        Drag,
        Key,
        Cell,
        Path,
        Solve,
        Press,
        Screenshot,
        WaitIdle,
        Resize
    };

    Kind kind;
    // 1-based line of the script it came from.
    int line = 0;
    // frames N; the moves of a drag.
    int frames = 0;
    double seconds = 0;
    // Screen fractions: one point, or a drag's start and end.
    std::vector<platform::Vector2> points{};
    // Board cells: one for cell, two or more for path.
    std::vector<VarnFramework::Utils::Math::Point2D> cells{};
    // The key's name, the button's name or the screenshot's file.
    std::string text{};
    // The screen's new size in pixels: x wide, y high.
    VarnFramework::Utils::Math::Point2D size{};
    // The mouse button of a tap or a cell.
    platform::PointerButton button = platform::PointerButton::Left;
    // Wheel notches, positive down.
    int steps = 0;
};

struct Script {
    // Where it was read from, for messages: a file name, or "stdin".
    std::string source;
    std::vector<ScriptCommand> commands{};
};

// A script that cannot be read or a command that failed: "play.script:7: unknown command 'jmp'".
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& source, int line, const std::string& problem)
        : std::runtime_error(source + ":" + std::to_string(line) + ": " + problem) {}
};

// Throws ScriptError naming the first malformed line.
Script ParseScript(std::istream& text, const std::string& source);
// Reads the file, or standard input for "-". Throws ScriptError for a malformed line and
// std::runtime_error when the file cannot be opened.
Script ReadScript(const std::string& file);

}  // namespace varn
