/*
 * Plays short script texts on a FakeGame and checks what reached it: the recorded events with
 * pixel and frame, the frame count and, for board commands, the state of the rules. Play parses
 * and runs a text, so the tests cover the way from text to game; RunError does the same and hands
 * back the message of the failure. The fake's screen is 1000 by 2000 pixels until a resize, so an
 * expected pixel is the fraction times those sizes.
 */
#include "apps/varn/script/script_runner.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apps/varn/script/fake_game.h"
#include "core/log_capture.h"
#include "core/test_boards.h"
#include "core/test_folder.h"

namespace varn {
namespace {

using ::testing::HasSubstr;
using VarnFramework::Utils::Math::Point2D;

void Play(const std::string& text, ScriptedGame& game) {
    std::istringstream in(text);
    RunScript(ParseScript(in, "play.script"), game);
}

// An exception type other than ScriptError would leave the function and fail the test, so the
// wrapping with source and line is checked too; a script that runs through gives a text that
// matches no expected message.
std::string RunError(const std::string& text, ScriptedGame& game) {
    try {
        Play(text, game);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "no error";
}

// Teleport pair T on the top row, warp pair < > on the bottom row; tip 0 (colour 1) crosses the
// teleport, tip 1 (colour 2) the warp.
const std::vector<std::string> CROSSINGS = {"aT.TA", "<B.b>"};
// The top string is the row y = 1. Tip 0 goes from x = 0 into the teleport at 1, comes out at 3
// and ends at 4 in two moves; tip 1 goes from 3 to the warp at 4, then to 0, then to 1, so
// crossing the warp takes a move of its own.
const std::vector<ScriptedStep> CROSSINGS_SOLUTION = {
    {0, 'E'}, {0, 'E'}, {1, 'E'}, {1, 'E'}, {1, 'E'}};

TEST(RunScript, PointerCommandsAreEventsAtScreenFractionsAFrameApart) {
    FakeGame game;
    Play("tap 0.5 0.25\ndown 0 0\nmove 1 1\nup 1 0.5\n", game);
    // The loop below indexes expected by the events, so a wrong count has to stop the test here.
    ASSERT_EQ(game.events.size(), 5u);
    const std::tuple<std::string, float, float, std::int64_t> expected[] = {{"down", 500, 500, 0},
                                                                            {"up", 500, 500, 1},
                                                                            {"down", 0, 0, 2},
                                                                            {"move", 1000, 2000, 3},
                                                                            {"up", 1000, 1000, 4}};
    for (std::size_t i = 0; i < game.events.size(); ++i) {
        const auto& [kind, x, y, frame] = expected[i];
        EXPECT_EQ(game.events[i].kind, kind) << i;
        EXPECT_EQ(game.events[i].pixel, (platform::Vector2{x, y})) << i;
        EXPECT_EQ(game.events[i].frame, frame) << i;
    }
    EXPECT_EQ(game.FrameCount(), 5);
}

// Screen fractions after a resize are fractions of the new size.
TEST(RunScript, AResizeTakesAFrameAndLaterPointsFollowTheNewSize) {
    FakeGame game;
    Play("resize 400x300\ntap 0.5 0.5\n", game);
    ASSERT_EQ(game.events.size(), 3u);
    EXPECT_EQ(game.events[0].kind, "resize");
    EXPECT_EQ(game.events[0].pixel, (platform::Vector2{400, 300}));
    EXPECT_EQ(game.events[1].kind, "down");
    EXPECT_EQ(game.events[1].pixel, (platform::Vector2{200, 150}));
    EXPECT_EQ(game.events[1].frame, 1);
}

TEST(RunScript, PressTapsTheCentreOfTheTopMostButtonOfThatName) {
    FakeGame game;  // 1000 x 2000
    // The later of the two equal names wins: its centre is 600 + 200 / 2 = 700 and 200 + 100 / 2 =
    // 250, while the earlier one would give (150, 150).
    game.buttons = {{"TabToggle:Gameplay", {0, 1800, 200, 200}, true},
                    {"CloseWindowButton", {100, 100, 100, 100}, true},
                    {"CloseWindowButton", {600, 200, 200, 100}, true}};
    Play("press CloseWindowButton\n", game);
    ASSERT_EQ(game.events.size(), 2u);
    EXPECT_EQ(game.events[0].kind, "down");
    EXPECT_EQ(game.events[0].pixel, (platform::Vector2{700, 250}));
    EXPECT_EQ(game.events[1].kind, "up");
    EXPECT_EQ(game.events[1].pixel, (platform::Vector2{700, 250}));
}

TEST(RunScript, PressFailsOnItsLineForAMissingOrCoveredButton) {
    FakeGame game;
    game.buttons = {{"TabToggle:Gameplay", {0, 1800, 200, 200}, true}};
    EXPECT_EQ(RunError("frames 1\npress SettingsButton\n", game),
              "play.script:2: press SettingsButton: no such button is visible (visible: "
              "TabToggle:Gameplay)");
    game.cover = "WindowFade";
    EXPECT_EQ(RunError("press TabToggle:Gameplay\n", game),
              "play.script:1: press TabToggle:Gameplay: its centre is covered by 'WindowFade'");
    game.cover.clear();
    game.buttons.clear();
    EXPECT_EQ(RunError("press TabToggle:Gameplay\n", game),
              "play.script:1: press TabToggle:Gameplay: no such button is visible (visible: none)");
    EXPECT_THAT(game.events, ::testing::IsEmpty());
}

TEST(RunScript, DragSpreadsItsMovesEvenlyOverItsFrames) {
    FakeGame game;
    // 0.4 of 1000 and 0.2 of 2000 are both 400, so four moves go in steps of 100. One frame for
    // the press, four for the moves and one for the release make 6.
    Play("drag 0 0 0.4 0.2 4", game);
    std::vector<std::string> seen;
    for (const FakeGame::Event& e : game.events) {
        std::ostringstream line;
        line << e.kind << " " << e.pixel.x << "," << e.pixel.y << " @" << e.frame;
        seen.push_back(line.str());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"down 0,0 @0", "move 100,100 @1", "move 200,200 @2",
                                        "move 300,300 @3", "move 400,400 @4", "up 400,400 @5"}));
    EXPECT_EQ(game.FrameCount(), 6);
}

TEST(RunScript, CellTapsTheCellCentreAsDrawn) {
    FakeGame game(CROSSINGS);
    Play("cell 3 1", game);
    ASSERT_EQ(game.events.size(), 2u);
    EXPECT_EQ(game.events[0].kind, "down");
    EXPECT_EQ(game.events[0].pixel, game.CellCentre({3, 1}));
    EXPECT_EQ(game.events[1].kind, "up");
}

TEST(RunScript, TapsWithEveryButtonAndTheWheelDownForPositiveSteps) {
    FakeGame game;
    // The release carries no button, and the wheel's sign is turned round: 2 steps arrive as -2.
    Play("tap 0.5 0.25 right\ntap 0 0 middle\nwheel 2\nwheel -1\n", game);
    std::vector<std::string> kinds;
    for (const auto& event : game.events)
        kinds.push_back(event.kind + " @" + std::to_string(event.frame));
    EXPECT_EQ(kinds, (std::vector<std::string>{"down right @0", "up @1", "down middle @2", "up @3",
                                               "wheel -2 @4", "wheel 1 @5"}));
    EXPECT_EQ(game.events[0].pixel, (platform::Vector2{500, 500}));
}

TEST(RunScript, CellClicksTheEditorsCellWhereItIsDrawnWhileTheEditorIsShown) {
    FakeGame game(CROSSINGS);
    // The editor is 5 by 9 over a board of 5 by 2. The tap lands where the editor draws the cell,
    // and the refusal of x = 5 is the game's own error and not the runner's board check.
    game.editor = ScriptedGame::EditorState{.name = "", .size = {5, 9}, .cells = {}};
    Play("cell 3 1 right", game);
    ASSERT_EQ(game.events.size(), 2u);
    EXPECT_EQ(game.events[0].kind, "down right");
    EXPECT_EQ(game.events[0].pixel, (platform::Vector2{420, 1460}));
    EXPECT_EQ(RunError("cell 5 0", game), "play.script:1: no such editor cell");
}

TEST(RunScript, PathDrawsTheTipThroughEveryCell) {
    FakeGame game({"a...", "...A"});
    Play("path 0 1 1 1 1 0 2 0 3 0", game);
    EXPECT_TRUE(game.rules->gameplayWon());
    EXPECT_EQ(game.board->GetTip(0)->position, (Point2D{3, 0}));
    // Small steps, each in a frame of its own, then a rest before the finger lifts.
    const int moves = 4 * PATH_STEPS_PER_CELL;
    // Five cells make four steps of 8 moves: 32 moves with press and release are 34 events, and 1
    // + 32 + 6 + 1 gives 40 frames.
    EXPECT_EQ(game.events.size(), moves + 2u);
    EXPECT_EQ(game.FrameCount(), 1 + moves + PATH_SETTLE_FRAMES + 1);
}

TEST(RunScript, SolvePlaysTheStoredSolutionAcrossTeleportsAndWarps) {
    FakeGame game(CROSSINGS);
    StoreSolution(*game.board, CROSSINGS_SOLUTION);
    Play("solve", game);
    EXPECT_TRUE(game.rules->gameplayWon());
    // The counts equal the stored steps of each tip, so no step was lost or added on the way.
    EXPECT_EQ(game.rules->moves().Find(0)->size(), 2u);
    EXPECT_EQ(game.rules->moves().Find(1)->size(), 3u);
}

TEST(RunScript, SolveRefusesABoardThatIsNotFresh) {
    FakeGame game(CROSSINGS);
    StoreSolution(*game.board, CROSSINGS_SOLUTION);
    EXPECT_EQ(RunError("path 3 0 4 0\nsolve", game),
              "play.script:2: solve plays from the start, but tip 1 has already moved (restart "
              "with 'key r')");
    FakeGame unsolved(CROSSINGS);
    EXPECT_EQ(RunError("solve", unsolved), "play.script:1: the level has no stored solution");
}

TEST(RunScript, BoardCommandsNeedABoardAndCellsOnIt) {
    FakeGame game(CROSSINGS);
    // Columns run from 0 to 4 and rows from 0 to 1, so (5, 0) and (0, 2) are the first cells past
    // each edge.
    EXPECT_EQ(RunError("frames 2\ncell 5 0", game),
              "play.script:2: cell (5, 0) is outside the 5x2 board");
    EXPECT_EQ(RunError("path 0 1 0 2", game),
              "play.script:1: cell (0, 2) is outside the 5x2 board");
    FakeGame noBoard;
    EXPECT_EQ(RunError("cell 0 0", noBoard), "play.script:1: no board is playing (scene 'Main')");
    EXPECT_EQ(RunError("solve", noBoard), "play.script:1: no board is playing (scene 'Main')");
}

TEST(RunScript, AFailedCommandStopsTheScript) {
    FakeGame game;
    EXPECT_THAT(RunError("frames 3\ncell 0 0\nframes 100", game), HasSubstr("play.script:2:"));
    // The first command's 3 frames are the only ones: neither the failed cell nor the command
    // after it stepped the game.
    EXPECT_EQ(game.FrameCount(), 3);
}

TEST(RunScript, WaitIdleStepsUntilTheBoardRestsAndGivesUpAfterTenSeconds) {
    FakeGame game;
    game.busyFrames = 40;
    Play("wait-idle", game);
    EXPECT_EQ(game.FrameCount(), 40);
    // Already idle: still one frame, so that what the last command started gets to run.
    Play("wait-idle", game);
    EXPECT_EQ(game.FrameCount(), 41);

    // More busy frames than the wait allows: it stops after 600, logs one warning and does not
    // fail the script.
    game.busyFrames = 100000;
    LogCapture log;
    Play("wait-idle", game);
    EXPECT_EQ(game.FrameCount(), 41 + WAIT_IDLE_MAX_FRAMES);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message,
              "[Script] play.script:1: wait-idle: the board is still animating after 10 s; going "
              "on");
}

TEST(RunScript, ScreenshotRefusesAMissingFolderAndPassesOnWriteErrors) {
    TestFolder folder;
    FakeGame game;
    const std::string shot = (folder.Path() / "shot.png").string();
    Play("screenshot " + shot, game);
    ASSERT_EQ(game.events.size(), 1u);
    EXPECT_EQ(game.events[0].kind, "screenshot " + shot);

    const std::string missing = (folder.Path() / "nowhere").string();
    EXPECT_EQ(RunError("screenshot " + missing + "/shot.png", game),
              "play.script:1: screenshot folder '" + missing + "' does not exist");
    // The folder above exists, so the runner's check passes and the error comes from the game's
    // own writing.
    EXPECT_EQ(RunError("screenshot " + folder.Path().string(), game),
              "play.script:1: cannot write '" + folder.Path().string() + "'");
}

TEST(RunScript, KeysArePressedByName) {
    FakeGame game;
    Play("key back\nkey h\nkey 4", game);
    ASSERT_EQ(game.events.size(), 3u);
    EXPECT_EQ(game.events[0].kind, "key back");
    EXPECT_EQ(game.events[1].kind, "key h");
    EXPECT_EQ(game.events[2].kind, "key 4");
    EXPECT_EQ(game.FrameCount(), 3);
}

}  // namespace
}  // namespace varn
