// One frame of the board scene, headless, on the largest shipped level: while a tip is dragged,
// while the victory wave runs, and idle (with the heap allocations an idle frame makes; the aim
// is none).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/allocation_counter.h"
#include "board/board_test_driver.h"
#include "progression/level_utils.h"
#include "board/varn_api.h"

namespace {

using Level = VarnApi::Level;
using VarnFramework::Utils::AnimationSequencer::AnimationSequencer;

BoardContent& Content() {
    static BoardContent content = [] {
        BoardContent loaded = LoadBoardContent(VARN_SOURCE_CONTENT_DIR);
        loaded.clock = [] { return int64_t{1}; };
        return loaded;
    }();
    return content;
}

// The shipped level with the most tiles (the large-board pack is the last numbered pack).
Level LargestLevel(BoardTestDriver& board) {
    const auto& catalogue = Content().levelPacksConfig;
    const int pack = catalogue.NumPacks() - 1;
    Level best{pack, 0};
    size_t most = 0;
    for (int level = 0; level < catalogue.GetPack(pack)->NumLevels(); ++level) {
        board.LoadLevel(Level{pack, level});
        board.WaitForBoard();
        if (board.levelView().tiles.size() > most) {
            most = board.levelView().tiles.size();
            best = Level{pack, level};
        }
    }
    return best;
}

struct Bench {
    BoardTestDriver board{Content()};
    Level level = LargestLevel(board);

    Bench() {
        VarnApi::SetSafeArea({40, 160, 1000, 1500});
        board.LoadLevel(level);
        board.WaitForBoard();
    }
};

// The finger sways inside the first tip's tile toward an open side: every frame makes a drag
// event, moves the tip, lengthens the segment and probes for tiles, without making a move.
void BM_FrameDuringDrag(benchmark::State& state) {
    Bench bench;
    BoardTestDriver& board = bench.board;
    const auto& [tipID, moves] = *board.levelModel().hints.begin();
    const auto from = board.levelModel().GetTip(tipID)->position;
    const auto toward = board.levelModel().GetTile(moves.front().destinationID)->position;
    const auto a = board.CellCentre(from), b = board.CellCentre(toward);
    board.driver().PointerDown(a);
    board.StepFrames(1);
    state.SetLabel(LevelUtils::GetLevelName(bench.level) + ", " +
                   std::to_string(board.levelView().tiles.size()) + " tiles");
    int frame = 0;
    for (auto _ : state) {
        const float t = 0.1f + 0.3f * static_cast<float>(frame++ % 8) / 8;
        board.driver().PointerMove(platform::Lerp(a, b, t));
        board.StepFrames(1);
    }
    board.driver().PointerUp(a);
}
BENCHMARK(BM_FrameDuringDrag);

// Frames of the victory wave; the level is played again, untimed, whenever the wave is over.
void BM_FrameDuringVictoryWave(benchmark::State& state) {
    Bench bench;
    BoardTestDriver& board = bench.board;
    const auto replay = [&] {
        board.LoadLevel(bench.level);
        board.WaitForBoard();
        board.PlaySolution();
    };
    replay();
    for (auto _ : state) {
        if (AnimationSequencer::Find(board.driver().scenes())->sequenceCount() == 0) {
            state.PauseTiming();
            replay();
            state.ResumeTiming();
        }
        board.StepFrames(1);
    }
}
BENCHMARK(BM_FrameDuringVictoryWave);

// An idle board: tips pulse, teleport rings turn. Reports the allocations per frame.
void BM_IdleFrame(benchmark::State& state) {
    Bench bench;
    bench.board.StepFrames(60);
    const long before = AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        bench.board.StepFrames(1);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrame);

}  // namespace
