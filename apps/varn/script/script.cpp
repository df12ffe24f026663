/*
 * Turns script text into a list of commands, or throws at the first line that is wrong. Each line
 * loses its comment and outer blanks, is split into words, and its first word picks a row of the
 * command table. The row's argument limits are checked before its reader runs, so the readers
 * index into the words without checking again. Readers throw a LineError that knows nothing of its
 * place; the parsing loop catches it and throws a ScriptError with the source and line.
 */
#include "apps/varn/script/script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

namespace varn {
namespace {

using Kind = ScriptCommand::Kind;
using VarnFramework::Utils::Math::Point2D;

// A malformed line, before the parser adds where it is.
struct LineError {
    std::string problem;
};

// Splits on runs of whitespace, so no word is ever empty and a blank line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Succeeds only if the number uses up the whole word: "12x" stops at the x and is refused.
// std::from_chars skips no blanks, takes no leading plus and reports a value out of range as an
// error.
template <class T>
bool ParseWhole(const std::string& word, T& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

int ParseCount(const std::string& word, const std::string& what) {
    int value = 0;
    if (!ParseWhole(word, value) || value < 1 || value > MAX_SCRIPT_FRAMES) {
        throw LineError{what + " must be a whole number from 1 to " +
                        std::to_string(MAX_SCRIPT_FRAMES) + ", got '" + word + "'"};
    }
    return value;
}

double ParseSeconds(const std::string& word) {
    double value = 0;
    // Written as !(value > 0) because "nan" parses as a number and every comparison with it is
    // false; value <= 0 would let it through. At 60 frames a second the limit is 216000 / 60 =
    // 3600 seconds, itself allowed.
    if (!ParseWhole(word, value) || !(value > 0) || value * 60 > MAX_SCRIPT_FRAMES) {
        throw LineError{"seconds must be a number above 0 and at most " +
                        std::to_string(MAX_SCRIPT_FRAMES / 60) + ", got '" + word + "'"};
    }
    return value;
}

float ParseFraction(const std::string& word) {
    float value = 0;
    // The negated range also refuses "nan", which would pass a test for below 0 or above 1.
    if (!ParseWhole(word, value) || !(value >= 0 && value <= 1)) {
        throw LineError{"a screen position is a fraction from 0 to 1, got '" + word + "'"};
    }
    return value;
}

// Only the lower bound is checked, since the size of the grid is not known while parsing.
int ParseCoordinate(const std::string& word) {
    int value = 0;
    if (!ParseWhole(word, value) || value < 0) {
        throw LineError{"a cell coordinate is a whole number of at least 0, got '" + word + "'"};
    }
    return value;
}

std::vector<platform::Vector2> Points(const std::vector<std::string>& words, std::size_t count) {
    std::vector<platform::Vector2> points;
    for (std::size_t i = 0; i < count; ++i) {
        // Word 0 is the command, so point 0 is words 1 and 2, and a drag's end, point 1, is words
        // 3 and 4.
        points.push_back({ParseFraction(words[1 + 2 * i]), ParseFraction(words[2 + 2 * i])});
    }
    return points;
}

std::vector<Point2D> Cells(const std::vector<std::string>& words) {
    std::vector<Point2D> cells;
    // Stops before an unpaired last word, which would be dropped silently; ReadCells refuses such
    // a line beforehand.
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        cells.push_back({ParseCoordinate(words[i]), ParseCoordinate(words[i + 1])});
    }
    return cells;
}

// Reads a command's arguments into it: the words after the command's own, and the rest of the
// line as it stands, for the one argument that may hold spaces.
using ReadArguments = void (*)(const std::vector<std::string>& words, const std::string& rest,
                               ScriptCommand& command);

// One row of the command table. Both argument limits are inclusive and leave out the command's own
// word.
struct CommandSyntax {
    const char* name;
    Kind kind;
    const char* usage;
    std::size_t minArguments, maxArguments;
    ReadArguments read;
};

// No upper limit on the number of arguments.
constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();

void ReadPoint(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    c.points = Points(words, 1);
}

platform::PointerButton ParseButton(const std::string& word) {
    if (word == "left")
        return platform::PointerButton::Left;
    if (word == "right")
        return platform::PointerButton::Right;
    if (word == "middle")
        return platform::PointerButton::Middle;
    throw LineError{"a mouse button is left, right or middle, got '" + word + "'"};
}

void ReadTap(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    c.points = Points(words, 1);
    // Four words are the command, X, Y and a button; with three, the command keeps its default,
    // the left button.
    if (words.size() == 4)
        c.button = ParseButton(words[3]);
}

void ReadCell(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    c.cells = {{ParseCoordinate(words[1]), ParseCoordinate(words[2])}};
    if (words.size() == 4)
        c.button = ParseButton(words[3]);
}

void ReadWheel(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    int steps = 0;
    // The range is tested on both sides rather than through an absolute value. A step such as "+3"
    // is refused, as ParseWhole takes no plus sign.
    if (!ParseWhole(words[1], steps) || steps == 0 || steps < -MAX_WHEEL_STEPS ||
        steps > MAX_WHEEL_STEPS) {
        throw LineError{"wheel steps must be a whole number from -" +
                        std::to_string(MAX_WHEEL_STEPS) + " to " + std::to_string(MAX_WHEEL_STEPS) +
                        " other than 0, got '" + words[1] + "'"};
    }
    c.steps = steps;
}

void ReadDrag(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    c.points = Points(words, 2);
    // Six words are the command, four coordinates and the frame count.
    c.frames = words.size() == 6 ? ParseCount(words[5], "drag frames") : DEFAULT_DRAG_FRAMES;
}

void ReadKey(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    const std::string& name = words[1];
    // Capitals are refused too. The check matters later: HeadlessGame::PressKey sends just the
    // first character of any name but "back", so a longer name would press the wrong key.
    const bool character = name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') ||
                                                (name[0] >= '0' && name[0] <= '9'));
    if (name != "back" && !character) {
        throw LineError{"unknown key '" + name + "' (keys: back, a-z, 0-9)"};
    }
    c.text = name;
}

void ReadCells(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    // The command's word counts here, so complete pairs make an odd total: "path 0 0 1 1" is five
    // words, while a sixth would be an X without its Y.
    if (words.size() % 2 == 0) {
        throw LineError{"a cell takes an X and a Y, got " + std::to_string(words.size() - 1) +
                        " numbers"};
    }
    c.cells = Cells(words);
}

void ReadSize(const std::vector<std::string>& words, const std::string&, ScriptCommand& c) {
    const std::string& text = words[1];
    const std::size_t x = text.find('x');
    // Splits at the first x, so "540x960" gives 540 and 960, and "1x2x3" fails on the height
    // "2x3". The npos test must come first: npos + 1 wraps to 0, and the second substr would take
    // the whole text.
    const bool read = x != std::string::npos && ParseWhole(text.substr(0, x), c.size.x) &&
                      ParseWhole(text.substr(x + 1), c.size.y);
    if (!read || c.size.x < 1 || c.size.y < 1 || c.size.x > MAX_SCRIPT_SCREEN_SIDE ||
        c.size.y > MAX_SCRIPT_SCREEN_SIDE) {
        throw LineError{"a screen size is WIDTHxHEIGHT, each from 1 to " +
                        std::to_string(MAX_SCRIPT_SCREEN_SIDE) + " pixels, got '" + text + "'"};
    }
}

// The usage text is what a wrong number of arguments reports. Only screenshot reads the rest of
// the line, so its file name may hold spaces; a button name for press must be a single word.
const CommandSyntax COMMANDS[] = {
    {"frames", Kind::Frames, "frames N", 1, 1,
     [](const auto& words, const auto&, auto& c) { c.frames = ParseCount(words[1], "frames"); }},
    {"seconds", Kind::Seconds, "seconds S", 1, 1,
     [](const auto& words, const auto&, auto& c) { c.seconds = ParseSeconds(words[1]); }},
    {"down", Kind::Down, "down X Y", 2, 2, ReadPoint},
    {"move", Kind::Move, "move X Y", 2, 2, ReadPoint},
    {"up", Kind::Up, "up X Y", 2, 2, ReadPoint},
    {"tap", Kind::Tap, "tap X Y [left|right|middle]", 2, 3, ReadTap},
    {"wheel", Kind::Wheel, "wheel STEPS", 1, 1, ReadWheel},
    {"drag", Kind::Drag, "drag X0 Y0 X1 Y1 [FRAMES]", 4, 5, ReadDrag},
    {"key", Kind::Key, "key NAME", 1, 1, ReadKey},
    {"cell", Kind::Cell, "cell X Y [left|right|middle]", 2, 3, ReadCell},
    {"path", Kind::Path, "path X0 Y0 X1 Y1 ... Xn Yn", 4, ANY, ReadCells},
    {"solve", Kind::Solve, "solve", 0, 0, [](const auto&, const auto&, auto&) {}},
    {"press", Kind::Press, "press NAME", 1, 1,
     [](const auto& words, const auto&, auto& c) { c.text = words[1]; }},
    {"screenshot", Kind::Screenshot, "screenshot FILE", 1, ANY,
     [](const auto&, const auto& rest, auto& c) { c.text = rest; }},
    {"wait-idle", Kind::WaitIdle, "wait-idle", 0, 0, [](const auto&, const auto&, auto&) {}},
    {"resize", Kind::Resize, "resize WxH", 1, 1, ReadSize},
};

// Needs at least one word, which ParseScript ensures by skipping empty lines. The line number is
// left for the caller to set.
ScriptCommand ParseCommand(const std::vector<std::string>& words, const std::string& rest) {
    for (const CommandSyntax& syntax : COMMANDS) {
        if (words[0] != syntax.name) {
            continue;
        }
        const std::size_t given = words.size() - 1;
        if (given < syntax.minArguments || given > syntax.maxArguments) {
            throw LineError{std::string("expected '") + syntax.usage + "'"};
        }
        ScriptCommand command{.kind = syntax.kind};
        syntax.read(words, rest, command);
        return command;
    }
    throw LineError{"unknown command '" + words[0] + "'"};
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    // A text of blanks alone has no first character to keep, and substr from npos would throw.
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

Script ParseScript(std::istream& text, const std::string& source) {
    Script script{.source = source};
    int lineNumber = 0;
    for (std::string line; std::getline(text, line);) {
        // Counted before blank and comment lines are skipped, so the numbers match those of a text
        // editor.
        ++lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a
        // screenshot's file name starts a comment as well. Trimming also drops the carriage return
        // of Windows line endings.
        line = Trim(line.substr(0, line.find('#')));
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        try {
            // The trimmed line starts with its first word, so cutting that word's length leaves
            // the arguments with their inner spacing: "screenshot a b.png" leaves "a b.png".
            ScriptCommand command = ParseCommand(words, Trim(line.substr(words[0].size())));
            command.line = lineNumber;
            script.commands.push_back(std::move(command));
        } catch (const LineError& error) {
            throw ScriptError(source, lineNumber, error.problem);
        }
    }
    if (text.bad()) {
        throw ScriptError(source, lineNumber + 1, "cannot be read");
    }
    return script;
}

Script ReadScript(const std::string& file) {
    if (file == "-") {
        return ParseScript(std::cin, "stdin");
    }
    std::error_code error;
    // The overload with an error code does not throw: a missing file just gives false and is
    // reported by the open below. Folders need their own test because on some systems opening one
    // succeeds and only reading fails.
    if (std::filesystem::is_directory(file, error)) {
        throw std::runtime_error("the script '" + file + "' is a folder, not a file");
    }
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot open the script '" + file + "'");
    }
    return ParseScript(in, file);
}

}  // namespace varn
