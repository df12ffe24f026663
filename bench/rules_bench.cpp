// The rules model's hot operations: what the board runs on every drag step, every click and,
// with hints on, after each of them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/allocation_counter.h"
#include "core/gameplay_model.h"
#include "core/hints_model.h"
#include "core/test_boards.h"

namespace {

using VarnFramework::Utils::Math::Point2D;

// A source, `steps` cells to walk, the last of them its destination.
std::string Row(char colour, int steps) {
    std::string row(steps + 1, '.');
    row.front() = colour;
    row.back() = static_cast<char>(colour - 'a' + 'A');
    return row;
}

void StepAndUndo(benchmark::State& state) {
    auto level = BoardFromPicture({Row('a', 20)});
    GameplayModel rules(*level);
    rules.Initialize();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules.HandlePlayerMove(0, Point2D::E));
        benchmark::DoNotOptimize(rules.HandlePlayerUndo(0));
    }
}
BENCHMARK(StepAndUndo);

void ChainUndoOf20Steps(benchmark::State& state) {
    auto level = BoardFromPicture({Row('a', 21)});
    GameplayModel rules(*level);
    rules.Initialize();
    const int start = level->GetTile(0, 0)->id;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            rules.HandlePlayerMove(0, Point2D::E);
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rules.HandleChainUndo(start));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
BENCHMARK(ChainUndoOf20Steps)->UseManualTime();

// 8 tips of 15 steps each; all paths complete but the last, which lacks its final step, so the
// solver checks every step before it answers.
void NextHintOn8Tips(benchmark::State& state) {
    std::vector<std::string> rows;
    for (char colour = 'a'; colour < 'a' + 8; ++colour)
        rows.push_back(Row(colour, 15));
    auto level = BoardFromPicture(rows);
    std::vector<ScriptedStep> solution;
    for (int tip = 0; tip < 8; ++tip)
        for (int i = 0; i < 15; ++i)
            solution.emplace_back(tip, 'E');
    StoreSolution(*level, solution);
    GameplayModel rules(*level);
    rules.Initialize();
    for (const auto& [tip, compass] : solution)
        if (tip < 7 || rules.moves().Find(7)->size() < 14)
            rules.HandlePlayerMove(tip, Point2D::E);
    const HintsModel hints(rules);

    const long before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(hints.GetNextHint());
    const long allocated = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0)
        state.SkipWithError("GetNextHint allocated memory");
    if (!hints.GetNextHint() || hints.GetNextHint()->targetTileID != level->GetTile(14, 0)->id)
        state.SkipWithError("unexpected hint");
}
BENCHMARK(NextHintOn8Tips);

}  // namespace
