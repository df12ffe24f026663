/*
 * Plays a parsed script on a game. RunScript passes the commands in order to Run, which switches
 * on the kind, turns screen fractions into pixels or checks cells against the board, and sends the
 * input to the game with frames stepped after it. A helper that cannot go on throws
 * std::runtime_error, which RunScript turns into a ScriptError with the source and line, and that
 * ends the script. The commands share no state but the game, so screen size, buttons and board are
 * read anew for each command that needs them.
 */
#include "apps/varn/script/script_runner.h"

#include <algorithm>
#include <stdexcept>

#include "board/drag_along_cells.h"
#include "core/log.h"
#include "core/solution_strokes.h"

namespace varn {
namespace {

using Kind = ScriptCommand::Kind;
using platform::Lerp;
using platform::Vector2;
using VarnFramework::Utils::Math::Point2D;

Vector2 ToPixels(const ScriptedGame& game, Vector2 fraction) {
    const Vector2 size = game.ScreenSize();
    return {fraction.x * size.x, fraction.y * size.y};
}

const GameplayModel& Board(const ScriptedGame& game) {
    const GameplayModel* rules = game.Rules();
    if (!rules) {
        throw std::runtime_error("no board is playing (scene '" + game.SceneName() + "')");
    }
    return *rules;
}

void ExpectOnBoard(const ScriptedGame& game, Point2D cell) {
    const Point2D size = Board(game).levelModel().size();
    if (!Board(game).levelModel().ValidatePosition(cell)) {
        throw std::runtime_error("cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                                 ") is outside the " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y) + " board");
    }
}

void Tap(ScriptedGame& game, Vector2 pixel,
         platform::PointerButton button = platform::PointerButton::Left) {
    // Press and release fall into different frames, so the finger is down for one frame; the last
    // step lets the game handle the release before the next command. A tap takes two frames.
    game.PointerDown(pixel, button);
    game.StepFrames(1);
    game.PointerUp(pixel);
    game.StepFrames(1);
}

void Drag(ScriptedGame& game, Vector2 from, Vector2 to, int moves) {
    game.PointerDown(from);
    game.StepFrames(1);
    // Counting from 1 makes the first move leave the start and the last one, at i / moves = 1,
    // reach the end. The cast keeps the division from being a whole-number one, which would give 0
    // until the last move.
    for (int i = 1; i <= moves; ++i) {
        game.PointerMove(Lerp(from, to, static_cast<float>(i) / moves));
        game.StepFrames(1);
    }
    game.PointerUp(to);
    game.StepFrames(1);
}

// A finger on the centre of the button as drawn now; the top-most one when several share the name.
void Press(ScriptedGame& game, const std::string& name) {
    const std::vector<ScriptedGame::ShownButton> buttons = game.Buttons();
    // The buttons come in drawing order, so the search from the back finds the one drawn last.
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(),
                                    [&](const auto& button) { return button.name == name; });
    if (found == buttons.rend()) {
        std::string shown;
        for (const auto& button : buttons) {
            shown += (shown.empty() ? "" : ", ") + button.name;
        }
        throw std::runtime_error("press " + name + ": no such button is visible (visible: " +
                                 (shown.empty() ? "none" : shown) + ")");
    }
    const Vector2 centre{found->rect.x + found->rect.w / 2, found->rect.y + found->rect.h / 2};
    // A tap goes to whatever lies at that point, so this check stops a press that something on top
    // would swallow, before an event is sent.
    const std::string touched = game.TouchedAt(centre);
    if (touched != name) {
        throw std::runtime_error(
            "press " + name + ": its centre is covered by " +
            (touched.empty() ? "nothing of the interface" : "'" + touched + "'"));
    }
    Tap(game, centre);
}

void DrawPath(ScriptedGame& game, const std::vector<Point2D>& cells) {
    DragAlongCells(game, cells, PATH_STEPS_PER_CELL, PATH_SETTLE_FRAMES);
}

void WaitIdle(ScriptedGame& game) {
    int frames = 0;
    // The frame comes before the question, so there is at least one; the counter reaches 600 after
    // the 600th busy frame and ends the wait. Running out is not reported, so a caller that cares
    // asks AnimationsIdle again.
    do {
        game.StepFrames(1);
    } while (!game.AnimationsIdle() && ++frames < WAIT_IDLE_MAX_FRAMES);
}

void Solve(ScriptedGame& game) {
    const GameplayModel& rules = Board(game);
    // Stored strokes begin where the tips start, so one earlier move of one tip is enough to
    // refuse.
    for (const auto& [tipID, moves] : rules.moves()) {
        if (!moves.empty()) {
            throw std::runtime_error("solve plays from the start, but tip " +
                                     std::to_string(tipID) +
                                     " has already moved (restart with 'key r')");
        }
    }
    const std::vector<Stroke> strokes = SolutionStrokes(rules.levelModel());
    if (strokes.empty()) {
        throw std::runtime_error("the level has no stored solution");
    }
    for (const Stroke& stroke : strokes) {
        // A teleport or the last drag may still be animating the tip the next stroke presses on.
        WaitIdle(game);
        DrawPath(game, stroke);
    }
}

void Screenshot(ScriptedGame& game, const std::filesystem::path& file) {
    // A bare name such as shot.png has an empty parent path, which is_directory would report as no
    // folder, so the check is skipped for it.
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("screenshot folder '" + folder.string() + "' does not exist");
    }
    game.SaveScreenshot(file);
}

void Run(const Script& script, const ScriptCommand& command, ScriptedGame& game) {
    switch (command.kind) {
        case Kind::Frames:
            return game.StepFrames(command.frames);
        case Kind::Seconds:
            return game.StepSeconds(command.seconds);
        case Kind::Down:
            game.PointerDown(ToPixels(game, command.points[0]));
            return game.StepFrames(1);
        case Kind::Move:
            game.PointerMove(ToPixels(game, command.points[0]));
            return game.StepFrames(1);
        case Kind::Up:
            game.PointerUp(ToPixels(game, command.points[0]));
            return game.StepFrames(1);
        case Kind::Tap:
            return Tap(game, ToPixels(game, command.points[0]), command.button);
        case Kind::Wheel:
            // A positive count in a script means down, and the game takes down as negative: wheel
            // 2 calls Scroll(-2).
            game.Scroll(static_cast<float>(-command.steps));
            return game.StepFrames(1);
        case Kind::Drag:
            return Drag(game, ToPixels(game, command.points[0]), ToPixels(game, command.points[1]),
                        command.frames);
        case Kind::Key:
            game.PressKey(command.text);
            return game.StepFrames(1);
        case Kind::Cell:
            // The shown editor comes before the board: its size can differ from the board's, so
            // its cells skip ExpectOnBoard.
            if (game.Editor())
                return Tap(game, game.EditorCellCentre(command.cells[0]), command.button);
            ExpectOnBoard(game, command.cells[0]);
            return Tap(game, game.CellCentre(command.cells[0]), command.button);
        case Kind::Path:
            // All cells are checked before the finger goes down, so a path with one bad cell draws
            // nothing.
            for (Point2D cell : command.cells) {
                ExpectOnBoard(game, cell);
            }
            return DrawPath(game, command.cells);
        case Kind::Solve:
            return Solve(game);
        case Kind::Press:
            return Press(game, command.text);
        case Kind::Screenshot:
            return Screenshot(game, command.text);
        case Kind::WaitIdle:
            WaitIdle(game);
            if (!game.AnimationsIdle()) {
                LogWarning("[Script] " + script.source + ":" + std::to_string(command.line) +
                           ": wait-idle: the board is still animating after 10 s; going on");
            }
            return;
        case Kind::Resize:
            game.Resize(command.size.x, command.size.y);
            return game.StepFrames(1);
    }
}

}  // namespace

void RunScript(const Script& script, ScriptedGame& game) {
    for (const ScriptCommand& command : script.commands) {
        try {
            Run(script, command, game);
        } catch (const std::runtime_error& error) {
            throw ScriptError(script.source, command.line, error.what());
        }
    }
}

}  // namespace varn
