#include "apps/varn/script/script.h"

#include <iostream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varn {
namespace {

using ::testing::HasSubstr;
using Kind = ScriptCommand::Kind;

Script Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseScript(in, "play.script");
}

// What the runner reads from a command, as one line of text.
std::string Describe(const ScriptCommand& c) {
    // The enums are printed as numbers. The line number is left out, as the expected commands do
    // not set it; a new field of ScriptCommand has to be added here, or the comparison does not
    // notice it.
    std::ostringstream out;
    out << static_cast<int>(c.kind) << " frames=" << c.frames << " seconds=" << c.seconds;
    for (const auto& p : c.points) {
        out << " (" << p.x << "," << p.y << ")";
    }
    for (const auto& cell : c.cells) {
        out << " [" << cell.x << "," << cell.y << "]";
    }
    out << " '" << c.text << "' button=" << static_cast<int>(c.button) << " steps=" << c.steps
        << " size=" << c.size.x << "x" << c.size.y;
    return out.str();
}

TEST(ParseScript, ReadsEveryCommand) {
    // An expected command names just the fields its line sets; the rest keep their defaults, so a
    // parser that fills a wrong field fails the comparison.
    struct Case {
        std::string line;
        ScriptCommand expected;
    };
    // A drag without a count gets 12 frames. The screenshot name keeps its space, so it is the
    // rest of the line and not one word, while leading blanks and a trailing comment are dropped.
    const Case cases[] = {
        {"frames 30", {.kind = Kind::Frames, .frames = 30}},
        {"seconds 0.25", {.kind = Kind::Seconds, .seconds = 0.25}},
        {"down 0 1", {.kind = Kind::Down, .points = {{0, 1}}}},
        {"move 0.5 0.5", {.kind = Kind::Move, .points = {{0.5f, 0.5f}}}},
        {"up 1 0", {.kind = Kind::Up, .points = {{1, 0}}}},
        {"tap 0.25 0.75", {.kind = Kind::Tap, .points = {{0.25f, 0.75f}}}},
        {"tap 0.25 0.75 right",
         {.kind = Kind::Tap, .points = {{0.25f, 0.75f}}, .button = platform::PointerButton::Right}},
        {"tap 0 1 middle",
         {.kind = Kind::Tap, .points = {{0, 1}}, .button = platform::PointerButton::Middle}},
        {"wheel 3", {.kind = Kind::Wheel, .steps = 3}},
        {"wheel -1", {.kind = Kind::Wheel, .steps = -1}},
        {"drag 0.1 0.2 0.3 0.4",
         {.kind = Kind::Drag, .frames = 12, .points = {{0.1f, 0.2f}, {0.3f, 0.4f}}}},
        {"drag 0.1 0.2 0.3 0.4 3",
         {.kind = Kind::Drag, .frames = 3, .points = {{0.1f, 0.2f}, {0.3f, 0.4f}}}},
        {"key back", {.kind = Kind::Key, .text = "back"}},
        {"key r", {.kind = Kind::Key, .text = "r"}},
        {"key 3", {.kind = Kind::Key, .text = "3"}},
        {"cell 2 3", {.kind = Kind::Cell, .cells = {{2, 3}}}},
        {"cell 2 3 right",
         {.kind = Kind::Cell, .cells = {{2, 3}}, .button = platform::PointerButton::Right}},
        {"path 0 0 1 0 1 1", {.kind = Kind::Path, .cells = {{0, 0}, {1, 0}, {1, 1}}}},
        {"solve", {.kind = Kind::Solve}},
        {"screenshot out/level one.png", {.kind = Kind::Screenshot, .text = "out/level one.png"}},
        {"wait-idle", {.kind = Kind::WaitIdle}},
        {"resize 700x900", {.kind = Kind::Resize, .size = {700, 900}}},
        {"  \tframes 2   # trailing comment", {.kind = Kind::Frames, .frames = 2}},
    };
    for (const Case& c : cases) {
        const Script script = Parse(c.line);
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        EXPECT_EQ(Describe(script.commands[0]), Describe(c.expected)) << c.line;
    }
}

TEST(ParseScript, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    // Comments and blank lines count as lines though they give no command, so the two commands
    // stand at 3 and 5. The carriage return after frames 1 checks that text with Windows line ends
    // is read too.
    const Script script = Parse("# a level\n\nframes 1\r\n   # indented\nsolve\n");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_EQ(script.source, "play.script");
}

TEST(ParseScript, NamesTheLineAndTheFault) {
    // Several values lie just past a limit, such as 0 and 216001 for frames or 101 for the wheel.
    // Others check that names are case-sensitive (Frames, key R), and 0x900 is a size of width 0,
    // not a hexadecimal number.
    const std::pair<std::string, std::string> cases[] = {
        {"jump 1 2", "play.script:3: unknown command 'jump'"},
        {"Frames 3", "unknown command 'Frames'"},
        {"frames", "expected 'frames N'"},
        {"frames 0", "frames must be a whole number from 1 to 216000, got '0'"},
        {"frames 2.5", "got '2.5'"},
        {"frames 216001", "got '216001'"},
        {"seconds 0", "seconds must be a number above 0"},
        {"seconds nan", "got 'nan'"},
        {"tap 0.5", "expected 'tap X Y [left|right|middle]'"},
        {"tap 0.5 0.5 double", "a mouse button is left, right or middle, got 'double'"},
        {"wheel 0", "wheel steps must be a whole number from -100 to 100 other than 0, got '0'"},
        {"wheel 101", "got '101'"},
        {"wheel 1.5", "got '1.5'"},
        {"wheel", "expected 'wheel STEPS'"},
        {"tap 0.5 1.5", "a screen position is a fraction from 0 to 1, got '1.5'"},
        {"down -0.1 0", "got '-0.1'"},
        {"move 0.5 half", "got 'half'"},
        {"drag 0 0 1 1 0", "drag frames must be a whole number from 1"},
        {"drag 0 0 1", "expected 'drag X0 Y0 X1 Y1 [FRAMES]'"},
        {"key escape", "unknown key 'escape' (keys: back, a-z, 0-9)"},
        {"key R", "unknown key 'R'"},
        {"key", "expected 'key NAME'"},
        {"cell 1", "expected 'cell X Y [left|right|middle]'"},
        {"cell 1 1 up", "a mouse button is left, right or middle, got 'up'"},
        {"cell -1 0", "a cell coordinate is a whole number of at least 0, got '-1'"},
        {"path 0 0", "expected 'path X0 Y0 X1 Y1 ... Xn Yn'"},
        {"path 0 0 1 0 1", "a cell takes an X and a Y, got 5 numbers"},
        {"solve now", "expected 'solve'"},
        {"screenshot", "expected 'screenshot FILE'"},
        {"wait-idle 3", "expected 'wait-idle'"},
        {"resize", "expected 'resize WxH'"},
        {"resize 700", "a screen size is WIDTHxHEIGHT, each from 1 to 8192 pixels, got '700'"},
        {"resize 0x900", "got '0x900'"},
        {"resize 700x9000", "got '700x9000'"},
        {"resize 700x-9", "got '700x-9'"},
        {"resize 700x900x2", "got '700x900x2'"},
    };
    for (const auto& [line, message] : cases) {
        try {
            Parse("# header\nframes 1\n" + line + "\nframes 1\n");
            ADD_FAILURE() << line << " was accepted";
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << line;
            EXPECT_THAT(error.what(), HasSubstr("play.script:3: ")) << line;
        }
    }
}

TEST(ReadScript, ReadsStandardInputForADash) {
    std::istringstream in("frames 2\njump\n");
    // rdbuf hands back the old buffer. It has to be put back before in is destroyed, or std::cin
    // would go on pointing at a buffer that is gone.
    std::streambuf* const stdinBuffer = std::cin.rdbuf(in.rdbuf());
    std::string message;
    try {
        ReadScript("-");
    } catch (const ScriptError& error) {
        message = error.what();
    }
    std::cin.rdbuf(stdinBuffer);
    EXPECT_EQ(message, "stdin:2: unknown command 'jump'");
}

TEST(ReadScript, NamesAFileThatCannotBeOpenedOrIsAFolder) {
    // No line has been read yet, so these messages carry no line number and are compared whole.
    const std::pair<const char*, const char*> cases[] = {
        {"/nonexistent/play.script", "cannot open the script '/nonexistent/play.script'"},
        // A folder opens as a stream that reads nothing: it must not play as an empty script.
        {"/", "the script '/' is a folder, not a file"},
    };
    for (const auto& [file, message] : cases) {
        try {
            ReadScript(file);
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace varn
