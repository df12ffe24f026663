/*
 * Checks ScriptReport on a FakeGame whose fields the tests set by hand. Two tests compare the
 * whole dumped text, so a key that is added, renamed or moved breaks them; the others read single
 * keys.
 */
#include "apps/varn/script/script_report.h"

#include <gtest/gtest.h>

#include "apps/varn/script/fake_game.h"
#include "core/test_boards.h"

namespace varn {
namespace {

using VarnFramework::Utils::Math::Point2D;

TEST(ScriptReport, TellsTheBoardAsPlayedWithValue2OnlyOnMultilayerTiles) {
    // Tip 0 (colour 1) crosses the multilayer tile north, tip 1 (colour 2) east; one star.
    FakeGame game({".A.", "bMB", ".a*"});
    // The last string of the board is the row y = 0 and N raises y, so tip 0 goes from (1,0) to
    // (1,1) and tip 1 from (0,1) to the same cell. There colour 1 becomes value and colour 2
    // value2.
    game.rules->HandlePlayerMove(0, Point2D::N);
    game.rules->HandlePlayerMove(1, Point2D::E);
    game.level = ScriptedGame::Level(2, 7);
    // The third value of the hint has no place in the report.
    game.hint = HintData(5, Point2D::E, 1);
    game.hints = 2;
    game.skin = "ocean";
    game.StepFrames(42);

    const auto report = ScriptReport(game);
    // No tip reaches the star at (2,0), so stars read [0,1]. The ids count y first, so (1,1) is 1
    // * 3 + 1 = 4.
    EXPECT_EQ(
        report.dump(),
        R"({"scene":"Gameplay","level":"3-8","levelID":[2,7],"won":false,"reported":false,"stars":[0,1],)"
        R"("tips":[{"id":0,"cell":[1,1]},{"id":1,"cell":[1,1]}],)"
        R"("tiles":[{"id":0,"cell":[0,0],"value":0},{"id":1,"cell":[0,1],"value":2},)"
        R"({"id":2,"cell":[0,2],"value":0},{"id":3,"cell":[1,0],"value":1},)"
        R"({"id":4,"cell":[1,1],"value":1,"value2":2},{"id":5,"cell":[1,2],"value":0},)"
        R"({"id":6,"cell":[2,0],"value":0},{"id":7,"cell":[2,1],"value":0},)"
        R"({"id":8,"cell":[2,2],"value":0}],)"
        R"("hint":{"targetTileID":5,"direction":[1,0]},"hints":2,"skin":"ocean","tab":null,)"
        R"("windows":[],"buttons":[],"texts":[],"frames":42})");
}

TEST(ScriptReport, NamesStarPackLevelsAsPlayersDo) {
    FakeGame game({"aA"});
    // Pack 666 turns into the star and level 1 into 2, while levelID keeps the raw numbers.
    game.level = ScriptedGame::Level(666, 1);
    EXPECT_EQ(ScriptReport(game)["level"], "★-2");
    EXPECT_EQ(ScriptReport(game)["levelID"].dump(), "[666,1]");
}

TEST(ScriptReport, WonAndReportedFollowTheBoard) {
    FakeGame game({"aA"});
    game.rules->HandlePlayerMove(0, Point2D::E);
    EXPECT_EQ(ScriptReport(game)["won"], true);
    EXPECT_EQ(ScriptReport(game)["reported"], false);
    // The report takes this flag from the game and does not derive it from the win.
    game.winReported = true;
    EXPECT_EQ(ScriptReport(game)["reported"], true);
}

TEST(ScriptReport, WithoutABoardHasEmptyBoardFields) {
    FakeGame game;
    EXPECT_EQ(
        ScriptReport(game).dump(),
        R"({"scene":"Main","level":null,"levelID":null,"won":false,"reported":false,"stars":[0,0],)"
        R"("tips":[],"tiles":[],"hint":null,"hints":null,"skin":"","tab":null,"windows":[],)"
        R"("buttons":[],"texts":[],"frames":0})");
}

TEST(ScriptReport, TellsTheInterfaceWithButtonsInScreenFractions) {
    FakeGame game;  // 1000 x 2000
    game.tab = "Marketplace";
    game.windows = {"SettingsWindow", "ResultWindow"};
    // 500 pixels are half of the width but a quarter of the height, so mixed-up axes would show.
    game.buttons = {{"TabToggle:Gameplay", {250, 1500, 500, 500}, true},
                    {"CloseWindowButton", {900, 100, 100, 200}, false}};
    game.texts = {"Marketplace", "Shop"};
    const auto report = ScriptReport(game);
    EXPECT_EQ(report["tab"], "Marketplace");
    EXPECT_EQ(report["windows"].dump(), R"(["SettingsWindow","ResultWindow"])");
    EXPECT_EQ(report["buttons"].dump(),
              R"([{"name":"TabToggle:Gameplay","rect":[0.25,0.75,0.5,0.25],"interactable":true},)"
              R"({"name":"CloseWindowButton","rect":[0.9,0.05,0.1,0.1],"interactable":false}])");
    EXPECT_EQ(report["texts"].dump(), R"(["Marketplace","Shop"])");
}

}  // namespace
}  // namespace varn
