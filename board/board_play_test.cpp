// End-to-end play of the board scene, headless, with pointer events at screen positions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "board/board_test_driver.h"
#include "board/connection_view.h"
#include "board/varn_api.h"
#include "core/level_factory.h"
#include "core/log.h"
#include "core/log_capture.h"
#include "core/test_boards.h"
#include "platform/render/screen.h"

namespace {

using Point2D = VarnFramework::Utils::Math::Point2D;
using ::testing::ElementsAre;
using VarnFramework::Utils::AnimationSequencer::AnimationSequencer;

const std::filesystem::path CONTENT(VARN_SOURCE_CONTENT_DIR);

struct TestBoard {
    const char* name;
    std::vector<std::string> picture;
    std::vector<ScriptedStep> solution;
    int stars;  // of the record; the level's own star tiles decide what is reported
    bool tutorial = false;
};

// One small board per special tile kind, each with its solution.
const std::vector<TestBoard>& Boards() {
    static const std::vector<TestBoard> boards = {
        {"corridor",
         {"a...........A"},
         {{0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'},
          {0, 'E'}},
         0},
        {"teleport", {"aT#T.A"}, {{0, 'E'}, {0, 'E'}, {0, 'E'}}, 0},
        {"warp", {"<Aa.>"}, {{0, 'E'}, {0, 'E'}, {0, 'E'}, {0, 'E'}}, 0},
        {"multilayer", {".b.", "aMA", ".B."}, {{0, 'E'}, {0, 'E'}, {1, 'S'}, {1, 'S'}}, 0},
        {"forced colour",
         {"a1.A", "b..B"},
         {{0, 'E'}, {0, 'E'}, {0, 'E'}, {1, 'E'}, {1, 'E'}, {1, 'E'}},
         0},
        {"stars",
         {"a*.A", "b*.B"},
         {{0, 'E'}, {0, 'E'}, {0, 'E'}, {1, 'E'}, {1, 'E'}, {1, 'E'}},
         2},
        {"tutorial", {"a..A"}, {{0, 'E'}, {0, 'E'}, {0, 'E'}}, 0, true},
        {"tall", {"A.", "..", "a."}, {{0, 'N'}, {0, 'N'}}, 0},
        // No destination: the first step, a teleport, wins.
        {"teleport win", {"aT#T."}, {{0, 'E'}}, 0},
        {"teleport below",
         {".b..B", "aT#TA"},
         {{0, 'E'}, {0, 'E'}, {1, 'E'}, {1, 'E'}, {1, 'E'}},
         0},
        {"turn", {"#A", "a."}, {{0, 'E'}, {0, 'N'}}, 0},
        {"hook", {"...", "a#A"}, {{0, 'N'}, {0, 'E'}, {0, 'E'}, {0, 'S'}}, 0},
    };
    return boards;
}

// A catalogue of the test boards as stored grids, pack 0 in the order above.
BoardContent TestContent() {
    BoardContent content;
    content.colorConfigContainer = ReadColorConfigContainer(CONTENT / "skins");
    content.generatorParameters = LoadLevelGeneratorParameterSets(CONTENT / "generator");
    content.clock = [] { return int64_t{12345}; };
    LevelPackData pack;
    for (const TestBoard& board : Boards()) {
        auto level = BoardFromPicture(board.picture);
        StoreSolution(*level, board.solution);
        SerializedLevelModel record = LevelFactory::SerializeLevelModel(*level);
        record.stars = board.stars;
        record.isTutorial = board.tutorial;
        pack.SetLevel(pack.NumLevels(), LevelPackEntry{record, ""});
    }
    content.levelPacksConfig.levelPacks.push_back(pack);
    return content;
}

int BoardIndex(const char* name) {
    for (size_t i = 0; i < Boards().size(); ++i) {
        if (std::string(Boards()[i].name) == name)
            return static_cast<int>(i);
    }
    throw std::logic_error("no such test board");
}

// What the board reports to the framework, frame by frame.
struct BridgeLog {
    struct Report {
        int stars, totalStars;
        std::int64_t frame;
    };
    std::vector<Report> won, starsChanged;
};

class BoardPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        VarnApi::SetSafeArea({40, 160, 1000, 1500});
        VarnApi::currentSkin = "default";
        VarnApi::Init({.starsChanged =
                           [this](int s, int t) {
                               log.starsChanged.push_back({s, t, board.driver().frameCount()});
                           },
                       .gameplayWon =
                           [this](int s, int t) {
                               log.won.push_back({s, t, board.driver().frameCount()});
                           }});
        VarnApi::InitAudio({.playSfx = [this](std::string_view clip, float, float) {
            sounds.emplace_back(clip);
            return clip == "ChainUndo" ? 1.0f : 0.2f;
        }});
    }
    void TearDown() override {
        VarnApi::Init({});
        VarnApi::InitAudio({});
        VarnApi::SetSafeArea({});
        VarnApi::currentSkin.clear();
    }
    void Load(const char* name) {
        board.LoadLevel(VarnApi::Level{0, BoardIndex(name)});
        ASSERT_TRUE(board.WaitForBoard());
    }
    int Moves(int tipID) const {
        return static_cast<int>(board.gameplayModel().moves().Find(tipID)->size());
    }
    // The tip view's offset from the centre of the tile it stands on, in tile steps.
    float TipOffset(int tipID) const {
        const TipView& tip = *board.levelView().GetTip(tipID);
        const float step = board.levelView().transform().lossyScale().x;
        return platform::Distance(tip.transform().position(),
                                  tip.currentTileView->transform().position()) /
               step;
    }

    BridgeLog log;
    std::vector<std::string> sounds;
    BoardContent content = TestContent();
    BoardTestDriver board{content};
};

TEST_F(BoardPlay, EverySpecialTileKindIsWonByDraggingItsSolution) {
    for (const TestBoard& test : Boards()) {
        SCOPED_TRACE(test.name);
        log = {};
        Load(test.name);
        board.PlaySolution();
        EXPECT_TRUE(board.gameplayModel().gameplayWon());
        board.StepFrames(120);
        ASSERT_EQ(log.won.size(), 1u);
        const auto& points = *board.gameplayModel().points();
        EXPECT_EQ(log.won[0].stars, points.first());
        EXPECT_EQ(log.won[0].totalStars, points.second());
        EXPECT_EQ(AnimationSequencer::Find(board.driver().scenes())->sequenceCount(), 0);
    }
}

platform::Vector2 Centre(platform::RectF rect) {
    return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
}

// Found from the drawing alone: the tip where its sprite is drawn, the tile drawn straight above
// it on the screen. Dragging from one to the other lays the path onto that tile, and touching
// where the path began cuts it; on a board away from the screen's middle row, at two window sizes.
TEST_F(BoardPlay, DragsAndTouchesLandOnTheTileDrawnUnderThePointer) {
    struct Window {
        platform::PixelSize size;
        platform::RectF safeArea;
    };
    for (const Window& window :
         {Window{{1080, 1920}, {40, 160, 1000, 1500}}, Window{{600, 800}, {0, 420, 600, 380}}}) {
        SCOPED_TRACE(window.size.width);
        platform::Screen::SetSize(window.size);
        VarnApi::SetSafeArea(window.safeArea);
        Load("tall");
        const platform::Vector2 tip =
            Centre(board.DrawnRect(*board.levelView().GetTip(0)->spriteRenderer));
        const TileView* start = nullptr;
        const TileView* above = nullptr;
        float aboveBy = 0;
        for (const auto& [id, tile] : board.levelView().tiles) {
            const platform::Vector2 at = Centre(board.DrawnRect(*tile->spriteRenderer1));
            if (platform::Distance(at, tip) < 1)
                start = tile;
            else if (std::abs(at.x - tip.x) < 1 && at.y < tip.y &&
                     (!above || tip.y - at.y < aboveBy))
                above = tile, aboveBy = tip.y - at.y;
        }
        ASSERT_NE(start, nullptr);
        ASSERT_NE(above, nullptr);
        const platform::Vector2 to = Centre(board.DrawnRect(*above->spriteRenderer1));
        board.PointerDown(tip);
        board.StepFrames(1);
        for (int i = 1; i <= 8; ++i) {
            board.PointerMove(platform::Lerp(tip, to, i / 8.0f));
            board.StepFrames(1);
        }
        board.PointerUp(to);
        board.StepFrames(30);
        const TileModel& entered = *board.levelModel().GetTile(above->id);
        EXPECT_EQ(board.levelModel().GetTip(0)->position, entered.position);
        EXPECT_EQ(entered.value, board.levelModel().GetTip(0)->value);
        board.driver().Tap(Centre(board.DrawnRect(*start->spriteRenderer1)));
        board.StepFrames(30);
        EXPECT_EQ(Moves(0), 0);
        EXPECT_EQ(entered.value, 0);
    }
    platform::Screen::SetSize({1080, 1920});
}

// A finger faster than the tip: one motion event carries it a tile or more ahead, then it stops
// or lifts at once. The tip must still end on the tile under the finger, one legal step at a
// time, drawn where the rules have it and with every step's segment whole.
TEST_F(BoardPlay, AFastDragEndsOnTheTileUnderTheFinger) {
    // Then the finger is held, lifted the frame after its last jump, or lifted in that frame.
    enum class Then { Hold, LiftAfter, LiftAtOnce };
    struct Case {
        const char* what;
        const char* board;
        Point2D from;
        std::vector<Point2D> slowly;               // first dragged along at an easy pace
        std::vector<std::vector<Point2D>> frames;  // then jumps to cells, frame by frame
        Then then;
        Point2D ends;
        int moves;
    };
    using enum Then;
    const std::vector<Case> cases = {
        {"1 tile, lifted after", "corridor", {0, 0}, {}, {{{1, 0}}}, LiftAfter, {1, 0}, 1},
        {"1 tile, lifted at once", "corridor", {0, 0}, {}, {{{1, 0}}}, LiftAtOnce, {1, 0}, 1},
        {"2 tiles, held", "corridor", {0, 0}, {}, {{{2, 0}}}, Hold, {2, 0}, 2},
        {"2 tiles, lifted after", "corridor", {0, 0}, {}, {{{2, 0}}}, LiftAfter, {2, 0}, 2},
        {"3 tiles, held", "corridor", {0, 0}, {}, {{{3, 0}}}, Hold, {3, 0}, 3},
        {"3 tiles, lifted at once", "corridor", {0, 0}, {}, {{{3, 0}}}, LiftAtOnce, {3, 0}, 3},
        {"2 + lift", "corridor", {0, 0}, {}, {{{1, 0}}, {{2, 0}, {3, 0}}}, LiftAtOnce, {3, 0}, 3},
        {"2 back", "corridor", {0, 0}, {{1, 0}, {2, 0}, {3, 0}}, {{{1, 0}}}, Hold, {1, 0}, 1},
        {"hook, a frame apart",
         "hook",
         {0, 0},
         {},
         {{{0, 1}}, {{2, 1}}, {{2, 0}}},
         LiftAtOnce,
         {2, 0},
         4},
        {"hook, in one frame",
         "hook",
         {0, 0},
         {},
         {{{0, 1}, {2, 1}, {2, 0}}},
         LiftAtOnce,
         {2, 0},
         4},
        {"turn, held", "turn", {0, 0}, {}, {{{1, 1}}}, Hold, {1, 1}, 2},
        {"turn, lifted at once", "turn", {0, 0}, {}, {{{1, 1}}}, LiftAtOnce, {1, 1}, 2},
        {"warp, held", "warp", {2, 0}, {}, {{{5, 0}}}, Hold, {0, 0}, 3},
        {"warp, lifted at once", "warp", {2, 0}, {}, {{{5, 0}}}, LiftAtOnce, {0, 0}, 3},
        {"teleport, lifted at once", "teleport", {0, 0}, {}, {{{2, 0}}}, LiftAtOnce, {3, 0}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Load(test.board);
        platform::Vector2 at = board.CellCentre(test.from);
        board.PointerDown(at);
        board.StepFrames(1);
        for (Point2D cell : test.slowly) {
            const platform::Vector2 from = at, to = board.CellCentre(cell);
            for (int i = 1; i <= BoardTestDriver::STEPS_PER_CELL; ++i) {
                board.PointerMove(
                    at = platform::Lerp(from, to,
                                        static_cast<float>(i) / BoardTestDriver::STEPS_PER_CELL));
                board.StepFrames(1);
            }
        }
        for (std::size_t f = 0; f < test.frames.size(); ++f) {
            for (Point2D cell : test.frames[f])
                board.PointerMove(at = board.CellCentre(cell));
            if (f + 1 < test.frames.size())
                board.StepFrames(1);
        }
        if (test.then == Then::LiftAtOnce)
            board.PointerUp(at);
        board.StepFrames(1);
        if (test.then == Then::LiftAfter)
            board.PointerUp(at);
        board.StepFrames(40);
        const TipModel& tip = *board.levelModel().GetTip(0);
        EXPECT_EQ(tip.position, test.ends);
        EXPECT_EQ(Moves(0), test.moves);
        // The drawn tip on the drawn tile the rules have it on.
        const TileView& tile =
            *board.levelView().GetTile(board.levelModel().GetTile(tip.position)->id);
        const TipView& tipView = *board.levelView().GetTip(0);
        EXPECT_EQ(tipView.currentTileView, &tile);
        EXPECT_LT(platform::Distance(Centre(board.DrawnRect(*tipView.spriteRenderer)),
                                     Centre(board.DrawnRect(*tile.spriteRenderer1))),
                  1.0f);
        // One whole segment per step, none left over.
        int segments = 0;
        for (const auto& [id, view] : board.levelView().tiles) {
            for (Point2D direction : {Point2D::N, Point2D::E, Point2D::S, Point2D::W})
                segments += view->GetConnection(direction) != nullptr;
        }
        EXPECT_EQ(segments, test.moves);
        for (const GameplayEventData& move : *board.gameplayModel().moves().Find(0)) {
            const ConnectionView* segment =
                board.levelView().GetTile(move.source->id)->GetConnection(move.direction);
            ASSERT_NE(segment, nullptr);
            EXPECT_NEAR(segment->spriteRenderer->size.y, move.IsWarp() ? 0.5f : 1.0f, 1e-3f);
        }
        if (test.then == Then::Hold)
            board.PointerUp(at);
        board.StepFrames(5);
    }
}

// The winning step ends the drag at once: the tip is drawn on the winning tile with its segment
// whole while the finger still rests short of that tile's centre.
TEST_F(BoardPlay, AWinWithTheFingerHeldShortOfTheTileCentreDrawsTheTipOnIt) {
    Load("turn");
    const platform::Vector2 corner = board.CellCentre({1, 0});
    const platform::Vector2 shortOfEnd = platform::Lerp(corner, board.CellCentre({1, 1}), 0.6f);
    board.PointerDown(board.CellCentre({0, 0}));
    board.StepFrames(1);
    for (int i = 1; i <= BoardTestDriver::STEPS_PER_CELL; ++i) {
        board.PointerMove(platform::Lerp(board.CellCentre({0, 0}), corner,
                                         static_cast<float>(i) / BoardTestDriver::STEPS_PER_CELL));
        board.StepFrames(1);
    }
    board.PointerMove(shortOfEnd);
    board.StepFrames(20);
    ASSERT_TRUE(board.gameplayModel().gameplayWon());
    const TileView& end = *board.levelView().GetTile(board.levelModel().GetTile(1, 1)->id);
    const TipView& tip = *board.levelView().GetTip(0);
    EXPECT_LT(platform::Distance(Centre(board.DrawnRect(*tip.spriteRenderer)),
                                 Centre(board.DrawnRect(*end.spriteRenderer1))),
              1.0f);
    const ConnectionView* last =
        board.levelView().GetTile(board.levelModel().GetTile(1, 0)->id)->GetConnection(Point2D::N);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->spriteRenderer->size.y, 1, 1e-3f);
    board.PointerUp(shortOfEnd);
}

// The finger jumps ahead in one event and rests: the tip glides on after it, and the segment
// behind the tip keeps up with it instead of staying where the tip was at the event. Past half a
// step the tip stands on the next tile; short of that tile's centre, the segment it grows is
// still the step's own.
TEST_F(BoardPlay, TheSegmentKeepsUpWithTheTipAfterTheFingerRests) {
    struct Case {
        float ahead;      // tile steps east of the start
        int tileX;        // where the tip then stands
        int segmentFrom;  // the tile the segment under the tip hangs from
    };
    for (const Case test : {Case{0.4f, 0, 0}, Case{0.6f, 1, 0}, Case{1.3f, 1, 1}}) {
        SCOPED_TRACE(test.ahead);
        Load("corridor");
        const platform::Vector2 start = board.CellCentre({0, 0});
        const platform::Vector2 at = platform::Lerp(start, board.CellCentre({1, 0}), test.ahead);
        board.PointerDown(start);
        board.StepFrames(1);
        board.PointerMove(at);
        board.StepFrames(20);
        EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(test.tileX, 0));
        EXPECT_NEAR(TipOffset(0), std::abs(test.ahead - static_cast<float>(test.tileX)), 0.02f);
        const ConnectionView* segment =
            board.levelView()
                .GetTile(board.levelModel().GetTile(test.segmentFrom, 0)->id)
                ->GetConnection(Point2D::E);
        ASSERT_NE(segment, nullptr);
        EXPECT_NEAR(segment->spriteRenderer->size.y,
                    test.ahead - static_cast<float>(test.segmentFrom), 0.02f);
        board.PointerUp(at);
        board.StepFrames(10);
    }
}

// Pressed again while it still catches up with a lifted finger, the tip is the new finger's:
// the new drag goes on from wherever the tip has got to.
TEST_F(BoardPlay, ATipCatchingUpIsTakenByTheNextPress) {
    Load("corridor");
    board.PointerDown(board.CellCentre({0, 0}));
    board.StepFrames(1);
    board.PointerMove(board.CellCentre({3, 0}));
    board.PointerUp(board.CellCentre({3, 0}));
    board.StepFrames(1);
    ASSERT_LT(Moves(0), 3);  // still on its way
    const platform::Vector2 tip =
        Centre(board.DrawnRect(*board.levelView().GetTip(0)->spriteRenderer));
    board.PointerDown(tip);
    board.StepFrames(1);
    const platform::Vector2 on = board.CellCentre({5, 0});
    for (int i = 1; i <= 2 * BoardTestDriver::STEPS_PER_CELL; ++i) {
        board.PointerMove(
            platform::Lerp(tip, on, static_cast<float>(i) / (2 * BoardTestDriver::STEPS_PER_CELL)));
        board.StepFrames(1);
    }
    board.PointerUp(on);
    board.StepFrames(30);
    EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(5, 0));
    EXPECT_EQ(Moves(0), 5);
}

TEST_F(BoardPlay, GameplayWonComesOnceAfterTheVictoryWaveWithTheStars) {
    Load("stars");
    board.PlaySolution();
    ASSERT_TRUE(board.gameplayModel().gameplayWon());
    ASSERT_EQ(log.won.size(), 1u);  // the solution's drags settle for longer than the wave
    EXPECT_EQ(log.won[0].stars, 2);
    EXPECT_EQ(log.won[0].totalStars, 2);
    // Each star filled was reported the frame after it filled, the last report with both.
    ASSERT_FALSE(log.starsChanged.empty());
    EXPECT_EQ(log.starsChanged.back().stars, 2);
    EXPECT_THAT(sounds, testing::Contains("Win"));
    board.StepFrames(200);
    EXPECT_EQ(log.won.size(), 1u);
}

TEST_F(BoardPlay, WinningLocksTheBoard) {
    Load("forced colour");
    board.PlaySolution();
    ASSERT_TRUE(board.gameplayModel().gameplayWon());
    board.TapCell({1, 1});  // would cut the first path back
    board.DragAlongCells({3, 1}, {{2, 1}});
    EXPECT_EQ(Moves(0), 3);
    EXPECT_EQ(Moves(1), 3);
}

TEST_F(BoardPlay, ChainUndoOverTenTilesTakesAboutTenFrames) {
    Load("corridor");
    std::vector<Point2D> cells;
    for (int x = 1; x <= 10; ++x)
        cells.push_back({x, 0});
    board.DragAlongCells({0, 0}, cells);
    ASSERT_EQ(Moves(0), 10);
    sounds.clear();
    board.driver().PointerDown(board.CellCentre({0, 0}));
    board.StepFrames(1);  // the touch is dispatched and the chain starts
    EXPECT_EQ(Moves(0), 0);
    int frames = 1;
    while (AnimationSequencer::Find(board.driver().scenes())->sequenceCount() > 0 && frames < 60) {
        board.StepFrames(1);
        ++frames;
    }
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    // Only the chain sounds: the tiles it empties keep quiet under it.
    EXPECT_THAT(sounds, ElementsAre("ChainUndo"));
    board.driver().PointerUp(board.CellCentre({0, 0}));
    board.StepFrames(10);
    EXPECT_LT(TipOffset(0), 0.01f);
    for (int x = 1; x <= 10; ++x)
        EXPECT_EQ(board.levelModel().GetTile(x, 0)->value, 0) << x;
}

// Along a 12-move path the wave takes one 0.035 s wait (three frames) per tile before the tip
// bursts with the last tile; the win is reported once that last tile's wait has ended and the
// enclosing parallel sequences have seen their children finish (a frame each).
TEST_F(BoardPlay, TheVictoryWaveRunsTileByTileBeforeTheWinIsReported) {
    Load("corridor");
    const platform::Vector2 from = board.CellCentre({0, 0});
    const platform::Vector2 to = board.CellCentre({12, 0});
    board.driver().PointerDown(from);
    board.StepFrames(1);
    std::int64_t wonAt = -1;
    for (int i = 1; i <= 12 * 8 + 20 && wonAt < 0; ++i) {
        board.driver().PointerMove(platform::Lerp(from, to, std::min(1.0f, i / 96.0f)));
        board.StepFrames(1);
        if (board.gameplayModel().gameplayWon())
            wonAt = board.driver().frameCount();
    }
    ASSERT_GE(wonAt, 0);
    board.driver().PointerUp(to);
    board.StepFrames(60);
    ASSERT_EQ(log.won.size(), 1u);
    const std::int64_t wave = log.won[0].frame - wonAt;
    EXPECT_GE(wave, 12 * 3);
    EXPECT_LE(wave, 13 * 3 + 4);
}

// Each move's segment reaches the next tile's centre; a step taken back loses its segment.
TEST_F(BoardPlay, SegmentsSpanWholeStepsAndFollowTheUndo) {
    Load("corridor");
    board.DragAlongCells({0, 0}, {{1, 0}, {2, 0}, {3, 0}, {2, 0}});
    for (int x = 0; x < 3; ++x) {
        const ConnectionView* segment = board.levelView()
                                            .GetTile(board.levelModel().GetTile(x, 0)->id)
                                            ->GetConnection(Point2D::E);
        if (x < 2) {
            ASSERT_NE(segment, nullptr) << x;
            EXPECT_NEAR(segment->spriteRenderer->size.y, 1, 1e-3f) << x;
        } else {
            EXPECT_EQ(segment, nullptr);
        }
    }
}

TEST_F(BoardPlay, DraggingBackUndoesOneStep) {
    Load("corridor");
    board.DragAlongCells({0, 0}, {{1, 0}, {2, 0}, {3, 0}, {2, 0}});
    EXPECT_EQ(Moves(0), 2);
    EXPECT_EQ(board.levelModel().GetTile(3, 0)->value, 0);
    EXPECT_NE(board.levelModel().GetTile(2, 0)->value, 0);
    EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(2, 0));
    EXPECT_LT(TipOffset(0), 0.01f);  // back on the centre of its new tile after release
}

TEST_F(BoardPlay, AClosedDirectionMovesTheTipAtMostAFifthOfAStep) {
    Load("corridor");
    const platform::Vector2 start = board.CellCentre({0, 0});
    board.driver().PointerDown(start);
    board.StepFrames(1);
    float largest = 0;
    for (Point2D toward : {Point2D{0, 1}, Point2D{-1, 0}}) {  // off the board, north and west
        const platform::Vector2 away = board.CellCentre(toward);
        for (int i = 1; i <= 12; ++i) {
            board.driver().PointerMove(platform::Lerp(start, away, i / 8.0f));
            board.StepFrames(1);
            largest = std::max(largest, TipOffset(0));
        }
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 0.2f + 1e-3f);
    board.driver().PointerUp(start);
    board.StepFrames(10);
    EXPECT_EQ(Moves(0), 0);
    EXPECT_LT(TipOffset(0), 0.01f);
}

TEST_F(BoardPlay, ATeleportEndsTheDrag) {
    Load("teleport");
    // One motion over the teleport and on toward the destination.
    board.DragAlongCells({0, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(Moves(0), 1);
    EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(3, 0));
    // Both teleport tiles filled, one teleport sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Teleport"), 1);
    EXPECT_LT(TipOffset(0), 0.01f);
    // A new drag goes on from the twin.
    board.DragAlongCells({3, 0}, {{4, 0}, {5, 0}});
    EXPECT_TRUE(board.gameplayModel().gameplayWon());
}

TEST_F(BoardPlay, ATutorialStartsWithTheHintShownAndOtherLevelsWithout) {
    for (const auto& [name, shown] : {std::pair{"tutorial", true}, std::pair{"corridor", false}}) {
        Load(name);
        board.StepFrames(1);
        EXPECT_EQ(board.levelView().hintView->forwardArrowRenderer->enabled(), shown) << name;
    }
}

TEST_F(BoardPlay, TheHintFollowsPlayAndGoesAtTheWin) {
    Load("corridor");
    VarnApi::HintsActivated.Raise();
    HintView& hint = *board.levelView().hintView;
    EXPECT_TRUE(hint.forwardArrowRenderer->enabled());
    const platform::Vector3 first = hint.transform().position();
    board.DragAlongCells({0, 0}, {{1, 0}});
    EXPECT_TRUE(hint.forwardArrowRenderer->enabled());
    EXPECT_GT(hint.transform().position().x, first.x);  // moved on to the tile after the step
    VarnApi::HintsDeactivated.Raise();
    EXPECT_FALSE(hint.forwardArrowRenderer->enabled());
    VarnApi::HintsActivated.Raise();
    std::vector<Point2D> rest;
    for (int x = 2; x <= 12; ++x)
        rest.push_back({x, 0});
    board.DragAlongCells({1, 0}, rest);
    ASSERT_TRUE(board.gameplayModel().gameplayWon());
    EXPECT_FALSE(hint.forwardArrowRenderer->enabled());
}

TEST_F(BoardPlay, StarsAreReportedTheFrameAfterTheyChange) {
    Load("stars");
    board.driver().PointerDown(board.CellCentre({0, 1}));
    board.StepFrames(1);
    const platform::Vector2 from = board.CellCentre({0, 1});
    const platform::Vector2 to = board.CellCentre({1, 1});
    std::int64_t filled = -1;
    for (int i = 1; i <= 16 && filled < 0; ++i) {
        board.driver().PointerMove(platform::Lerp(from, to, std::min(1.0f, i / 8.0f)));
        board.StepFrames(1);
        if (board.gameplayModel().points()->first() == 1)
            filled = board.driver().frameCount();
    }
    ASSERT_GE(filled, 0);
    EXPECT_TRUE(log.starsChanged.empty());  // not in the frame of the fill
    board.StepFrames(1);
    ASSERT_EQ(log.starsChanged.size(), 1u);
    EXPECT_EQ(log.starsChanged[0].frame, filled + 1);
    EXPECT_EQ(log.starsChanged[0].stars, 1);
    EXPECT_EQ(log.starsChanged[0].totalStars, 2);
    // Back over the star: the lower count follows.
    for (int i = 1; i <= 8; ++i) {
        board.driver().PointerMove(platform::Lerp(to, from, i / 8.0f));
        board.StepFrames(1);
    }
    board.driver().PointerUp(from);
    board.StepFrames(2);
    ASSERT_EQ(log.starsChanged.size(), 2u);
    EXPECT_EQ(log.starsChanged[1].stars, 0);
}

TEST_F(BoardPlay, ASecondTouchDuringAChainUndoIsIgnored) {
    Load("corridor");
    board.DragAlongCells({0, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    board.driver().PointerDown(board.CellCentre({4, 0}));
    board.StepFrames(1);
    board.driver().PointerUp(board.CellCentre({4, 0}));
    board.driver().PointerDown(board.CellCentre({2, 0}));  // while the chain runs
    board.StepFrames(1);
    board.driver().PointerUp(board.CellCentre({2, 0}));
    board.StepFrames(30);
    EXPECT_EQ(Moves(0), 4);
    board.TapCell({2, 0});  // once it is over, a touch cuts again
    board.StepFrames(30);
    EXPECT_EQ(Moves(0), 2);
}

// Warp board "<Aa.>": the tip goes out east at x = 4 and comes in at x = 0.
TEST_F(BoardPlay, AWarpIsCrossedAndTakenBackByDraggingOverItsEdge) {
    Load("warp");
    board.DragAlongCells({2, 0}, {{3, 0}, {4, 0}, {5, 0}});
    EXPECT_EQ(Moves(0), 3);
    EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(0, 0));
    EXPECT_LT(TipOffset(0), 0.01f);
    board.DragAlongCells({0, 0}, {{-1, 0}});
    EXPECT_EQ(Moves(0), 2);
    EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(4, 0));
    EXPECT_EQ(board.levelModel().GetTile(0, 0)->value, 0);
    EXPECT_LT(TipOffset(0), 0.01f);
    // The segment out to the portal went with the step.
    EXPECT_EQ(
        board.levelView().GetTile(board.levelModel().GetTile(4, 0)->id)->GetConnection(Point2D::E),
        nullptr);
}

TEST_F(BoardPlay, TouchingAFilledTileCutsThePathBackToIt) {
    Load("corridor");
    board.DragAlongCells({0, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    board.TapCell({2, 0});
    board.StepFrames(20);
    EXPECT_EQ(Moves(0), 2);
    EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(2, 0));
    EXPECT_LT(TipOffset(0), 0.01f);
}

// A second finger touching a path while the first drags a tip must not take that tip from under
// the first finger: the touch is ignored and the drag goes on.
TEST_F(BoardPlay, ATileTouchedWhileATipIsDraggedIsIgnored) {
    Load("forced colour");
    board.DragAlongCells({0, 1}, {{1, 1}, {2, 1}});
    ASSERT_EQ(Moves(0), 2);
    const platform::Vector2 start = board.CellCentre({0, 0});
    board.PointerDown(start);
    board.StepFrames(1);
    const auto dragTo = [&](platform::Vector2 from, platform::Vector2 to) {
        for (int i = 1; i <= BoardTestDriver::STEPS_PER_CELL; ++i) {
            board.PointerMove(
                platform::Lerp(from, to, static_cast<float>(i) / BoardTestDriver::STEPS_PER_CELL));
            board.StepFrames(1);
        }
    };
    dragTo(start, board.CellCentre({1, 0}));
    ASSERT_EQ(Moves(1), 1);
    board.driver().Tap(board.CellCentre({1, 1}), 1);  // would cut the first path back
    board.StepFrames(5);
    EXPECT_EQ(Moves(0), 2);
    dragTo(board.CellCentre({1, 0}), board.CellCentre({2, 0}));
    board.PointerUp(board.CellCentre({2, 0}));
    board.StepFrames(10);
    EXPECT_EQ(Moves(1), 2);
}

// Dragged back onto a teleport's exit, the tip glides back through the entry tile the chain has
// just emptied; let go by the chain, it must not report that tile, or the next dragged tip (here
// the one right above the entry) would step onto a tile its finger never went to.
TEST_F(BoardPlay, ATipLetGoByAChainReportsNoTiles) {
    Load("teleport below");
    board.DragAlongCells({0, 0}, {{1, 0}});
    ASSERT_EQ(board.levelModel().GetTip(0)->position, Point2D(3, 0));
    const platform::Vector2 exit = board.CellCentre({3, 0}), next = board.CellCentre({4, 0});
    board.PointerDown(exit);
    board.StepFrames(1);
    for (int i = 1; i <= BoardTestDriver::STEPS_PER_CELL; ++i) {
        board.PointerMove(
            platform::Lerp(exit, next, static_cast<float>(i) / BoardTestDriver::STEPS_PER_CELL));
        board.StepFrames(1);
    }
    ASSERT_EQ(Moves(0), 2);
    for (int i = 1; i <= BoardTestDriver::STEPS_PER_CELL && Moves(0) > 0; ++i) {
        board.PointerMove(
            platform::Lerp(next, exit, static_cast<float>(i) / BoardTestDriver::STEPS_PER_CELL));
        board.StepFrames(1);
    }
    ASSERT_EQ(Moves(0), 0);  // the chain has begun
    // A second finger takes the tip above the entry and holds it a little to the east.
    const platform::Vector2 above = board.CellCentre({1, 1});
    const platform::Vector2 nudge = platform::Lerp(above, board.CellCentre({2, 1}), 0.3f);
    board.driver().PointerDown(above, 1);
    board.driver().PointerMove(nudge, 1);
    for (int i = 0; i < 20; ++i) {
        board.StepFrames(1);
        board.driver().PointerMove(nudge, 1);
    }
    board.driver().PointerUp(nudge, 1);
    board.PointerUp(exit);
    board.StepFrames(10);
    EXPECT_EQ(Moves(1), 0);
    EXPECT_EQ(board.levelModel().GetTile(1, 0)->value, 0);
}

// Back onto the exit of the teleport that brought the tip: the step out and the teleport are
// taken back together as a chain, and the drag ends there.
TEST_F(BoardPlay, DraggingBackOntoATeleportExitTakesTheTeleportBackToo) {
    Load("teleport");
    board.DragAlongCells({0, 0}, {{1, 0}});
    ASSERT_EQ(board.levelModel().GetTip(0)->position, Point2D(3, 0));
    sounds.clear();
    board.DragAlongCells({3, 0}, {{4, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(Moves(0), 0);
    EXPECT_EQ(board.levelModel().GetTip(0)->position, Point2D(0, 0));
    for (int x : {1, 3, 4})
        EXPECT_EQ(board.levelModel().GetTile(x, 0)->value, 0) << x;
    EXPECT_THAT(sounds, testing::Contains("ChainUndo"));
    EXPECT_LT(TipOffset(0), 0.01f);
    EXPECT_EQ(board.levelView().GetTip(0)->currentTileView->id,
              board.levelModel().GetTile(0, 0)->id);
}

// Won by a teleport: the wave starts, the teleport still plays out, the tip ends on the exit and
// the board takes no more input.
TEST_F(BoardPlay, AWinWhoseLastStepIsATeleport) {
    Load("teleport win");
    board.DragAlongCells({0, 0}, {{1, 0}});
    ASSERT_TRUE(board.gameplayModel().gameplayWon());
    EXPECT_THAT(sounds, testing::Contains("Win"));
    EXPECT_THAT(sounds, testing::Contains("Teleport"));
    board.StepFrames(120);
    ASSERT_EQ(log.won.size(), 1u);
    const TipView& tip = *board.levelView().GetTip(0);
    const TileView& exit = *board.levelView().GetTile(board.levelModel().GetTile(3, 0)->id);
    EXPECT_EQ(tip.currentTileView, &exit);
    const platform::RectF drawn = board.DrawnRect(*exit.spriteRenderer1);
    const platform::Vector2 tipAt = Centre(board.DrawnRect(*tip.spriteRenderer));
    EXPECT_LT(platform::Distance(tipAt, Centre(drawn)), 1.0f);
    board.DragAlongCells({3, 0}, {{4, 0}});
    EXPECT_EQ(Moves(0), 1);
    EXPECT_EQ(board.levelModel().GetTile(4, 0)->value, 0);
}

// Called as any tile, a multilayer tile acts on its first layer and leaves the second alone.
TEST_F(BoardPlay, AMultilayerTileCalledAsAnyTileActsOnItsFirstLayer) {
    Load("multilayer");
    auto& multilayer = dynamic_cast<MultilayerTileView&>(
        *board.levelView().GetTile(board.levelModel().GetTile(1, 1)->id));
    TileView& tile = multilayer;
    const auto same = [](platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) +
                   std::abs(a.a - b.a) <
               1e-3f;
    };
    const platform::Color first = multilayer.spriteRenderer2->color;
    const platform::Color second = multilayer.spriteRenderer1->color;
    const platform::Color red{1, 0, 0, 1};
    tile.Fill(red, false);
    board.StepFrames(1);
    EXPECT_TRUE(same(multilayer.spriteRenderer2->color, red));
    EXPECT_TRUE(same(multilayer.spriteRenderer1->color, second));
    tile.UnFill();
    board.StepFrames(30);
    EXPECT_TRUE(same(multilayer.spriteRenderer2->color, first));
    EXPECT_TRUE(same(multilayer.spriteRenderer1->color, second));
}

TEST(BoardPlayRandom, WithoutALevelARandomLevelIsGeneratedAndPlayable) {
    std::vector<int> won;
    VarnApi::Init({.starsChanged = {}, .gameplayWon = [&](int s, int) { won.push_back(s); }});
    BoardContent content = TestContent();
    BoardTestDriver board(content);
    board.LoadLevel(std::nullopt);
    ASSERT_TRUE(board.WaitForBoard());
    EXPECT_FALSE(board.controller().levelView->hintView->forwardArrowRenderer->enabled());
    board.PlaySolution();
    EXPECT_TRUE(board.gameplayModel().gameplayWon());
    board.StepFrames(120);
    EXPECT_EQ(won.size(), 1u);
    VarnApi::Init({});
}

TEST(BoardPlayRandom, ASeedThatGivesNoLevelFallsBackToASearchedLevel) {
    BoardContent content = TestContent();
    LevelPackData pack;
    BakedLevelConfig broken;
    broken.seed = 3;  // not a seed the generator accepts with set 0 (checked below)
    broken.parametersID = 0;
    pack.SetLevel(0, LevelPackEntry{broken, ""});
    content.levelPacksConfig.levelPacks = {pack};
    LogCapture capture;
    BoardTestDriver board(content);
    {
        LevelGeneratorWrapper check(content.generatorParameters, content.clock);
        ASSERT_EQ(check.GeneratePrebakedLevel(broken.seed, 0), nullptr);
    }
    board.LoadLevel(VarnApi::Level{0, 0});
    ASSERT_TRUE(board.WaitForBoard());
    std::string text;
    for (const auto& [level, line] : capture.Lines())
        text += line + "\n";
    EXPECT_THAT(text, testing::HasSubstr("Level 1-1 (seed 3, parameter set 0) gives no level"));
    board.PlaySolution();
    EXPECT_TRUE(board.gameplayModel().gameplayWon());
}

}  // namespace
