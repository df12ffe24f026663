// Long random plays on boards with every tile kind: after every operation the rules model's
// invariant holds, and taking everything back restores the start exactly.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/gameplay_model.h"
#include "core/log_capture.h"
#include "core/multilayer_tile_model.h"
#include "core/test_boards.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// The first string of a picture is its top row, and the rows of one picture have equal length. A
// tip need not have a destination of its colour: the third board has a c but no C. Play goes on
// after a win, so a board needs no particular outcome.
const std::vector<std::vector<std::string>> BOARDS = {
    {"a.*.T.A", "..M..#.", "bT.>.<B", "c..M.*C"},
    {"aT#TU#U.A", "b.M*..MB.", "..V.*.V.."},
    {"^a.b", "M*M.", ".AB*", "v..c"},
};

// An empty tile reads {0, 0, -1}, because -1 is the last tip of a tile no path has entered. The
// defaulted comparison lets whole maps of states be compared at once.
struct TileState {
    int value, value2, lastTipID;
    friend bool operator==(const TileState&, const TileState&) = default;
};

// Copies the values out, so a snapshot taken at the start stays as it was while the level changes.
// Holes get no entry.
std::map<int, TileState> TileStates(const LevelModel& level) {
    std::map<int, TileState> states;
    for (int x = 0; x < level.size().x; ++x) {
        for (int y = 0; y < level.size().y; ++y) {
            const TileModel* tile = level.GetTile(x, y);
            if (!tile)
                continue;
            // Only a multilayer tile has a second layer; for other tiles value2 stays 0, so one
            // struct serves them all.
            const auto* layered = dynamic_cast<const MultilayerTileModel*>(tile);
            states[tile->id] = {tile->value, layered ? layered->value2 : 0, tile->LastTipID()};
        }
    }
    return states;
}

// Checks the invariant: each history is a chain from the tip's start tile to where it stands;
// every tile on a chain holds the chain's colour (once per visit) and the tile's last tip is one
// of the tips visiting it; every other tile is empty.
void ExpectInvariant(const GameplayModel& rules, const std::map<int, Point2D>& starts) {
    const LevelModel& level = rules.levelModel();
    // A tip is listed once per visit, so a tile that one path crosses twice must hold that colour
    // twice.
    std::map<const TileModel*, std::vector<const TipModel*>> visits;
    for (const auto& [tipID, tip] : level.tips) {
        const TileModel* at = level.GetTile(starts.at(tipID));
        visits[at].push_back(tip.get());
        for (const GameplayEventData& step : *rules.moves().Find(tipID)) {
            ASSERT_EQ(step.source, at) << "tip " << tipID << " history is not a chain";
            ASSERT_EQ(step.tip, tip.get());
            visits[step.destination].push_back(tip.get());
            at = step.destination;
            // A teleport step fills two tiles and the chain goes on from the second. In "aT#T.B"
            // the step E from x = 0 visits 1 and 3, so the next step's source must be the tile at
            // 3.
            if (step.IsTeleport()) {
                visits[step.secondaryDestination].push_back(tip.get());
                at = step.secondaryDestination;
            }
        }
        ASSERT_EQ(tip->position, at->position) << "tip " << tipID << " is not at its chain's end";
    }
    for (const auto& [id, state] : TileStates(level)) {
        const TileModel* tile = level.GetTile(id);
        const auto found = visits.find(tile);
        if (found == visits.end()) {
            EXPECT_EQ(state, (TileState{0, 0, -1})) << "tile " << id << " filled by no path";
            continue;
        }
        // Multisets, because layer order says nothing about visiting order: a layer freed by an
        // early path may be refilled by a later one.
        std::multiset<int> expected, held;
        bool lastIsVisitor = false;
        for (const TipModel* tip : found->second) {
            expected.insert(tip->value);
            // The visits are gathered tip by tip, not in order of time, so the chains can show
            // that the last tip is a visitor but not which visitor came latest.
            lastIsVisitor |= tip->id == state.lastTipID;
        }
        for (int value : {state.value, state.value2})
            if (value != 0)
                held.insert(value);
        EXPECT_EQ(held, expected) << "tile " << id;
        EXPECT_TRUE(lastIsVisitor) << "tile " << id << " last tip " << state.lastTipID;
    }
}

TEST(GameplayModelProperty, RandomPlaysKeepTheInvariantAndUndoToTheStart) {
    const Point2D directions[] = {Point2D::N, Point2D::E, Point2D::S, Point2D::W};
    LogCapture log;  // the rules must never run into a fill-state error
    for (size_t board = 0; board < BOARDS.size(); ++board) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE("board " + std::to_string(board) + " seed " + std::to_string(seed));
            auto level = BoardFromPicture(BOARDS[board]);
            GameplayModel rules(*level);
            rules.Initialize();
            std::map<int, Point2D> starts;
            for (const auto& [tipID, tip] : level->tips)
                starts[tipID] = tip->position;
            const auto startTiles = TileStates(*level);
            const auto startPoints = rules.points();

            // The seed and the plain modulo make a run repeat exactly, so the board and seed in
            // the trace are enough to replay a failure.
            std::mt19937 random(seed);
            const int tipCount = static_cast<int>(level->tips.size());
            const int tileIds = level->size().x * level->size().y;
            for (int op = 0; op < 300; ++op) {
                const int tipID = static_cast<int>(random() % tipCount);
                const Point2D direction = directions[random() % 4];
                // Two draws in three are drags, which lets paths grow between undos.
                switch (random() % 6) {
                    case 0:
                        rules.HandlePlayerUndo(tipID);
                        break;
                    case 1: {
                        // The draw can hit a hole, an empty tile or a tile under its tip;
                        // CanChainUndo has to refuse those.
                        const int tileID = static_cast<int>(random() % tileIds);
                        if (rules.CanChainUndo(tileID))
                            rules.HandleChainUndo(tileID);
                        break;
                    }
                    default:  // drag, as the board does: a step back first, else forward
                        if (rules.CanPlayerUndo(tipID, direction))
                            rules.HandlePlayerUndo(tipID);
                        else if (rules.CanPlayerMove(tipID, direction))
                            rules.HandlePlayerMove(tipID, direction);
                }
                ExpectInvariant(rules, starts);
                // A failed ASSERT returns only from ExpectInvariant, so the test has to stop
                // itself here or it would play on over a broken board.
                if (HasFatalFailure() || HasNonfatalFailure())
                    return;
            }
            // Unwinds one tip completely before the next, which is rarely the order of play, so
            // shared multilayer tiles are also emptied out of turn.
            for (const auto& [tipID, tip] : level->tips)
                while (!rules.HandlePlayerUndo(tipID).empty()) {
                }
            EXPECT_EQ(TileStates(*level), startTiles);
            EXPECT_EQ(rules.points(), startPoints);
            for (const auto& [tipID, tip] : level->tips)
                EXPECT_EQ(tip->position, starts[tipID]);
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
}

}  // namespace
