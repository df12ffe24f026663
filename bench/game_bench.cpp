// The whole game, headless, as `varn --headless` runs it: start-up to the board of a returning
// player and the exit after it (the parts of the process's life that are the game's), a frame
// of the victory wave on the largest shipped board (level 6-19) drawn off-screen at two sizes, an
// idle frame with the heap allocations it makes (the aim is none), and the memory the process
// holds after playing 30 big levels in a row.
//
// The game's framework keeps process-wide state once it has started, so only the first game a
// process makes reaches its board: run one benchmark per process (--benchmark_filter=BM_IdleFrame),
// each with a fixed number of iterations.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "apps/varn/assembled_game.h"
#include "bench/allocation_counter.h"
#include "core/log.h"

namespace varn {
namespace {

using namespace platform;
using Level = LevelUtils::Level;

const Level LARGEST_BOARD{5, 18};  // 6-19
const Level BIG_BOARDS_START{5, 0};

// A data folder of its own for the run, made once; the game keeps the consent answer there.
void UseFreshDataFolder() {
    static const bool made = [] {
        char pattern[] = "/tmp/varn-game-bench-XXXXXX";
        setenv("VARN_DATA_DIR", mkdtemp(pattern), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetLogSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)made;
}

// From nothing to the board of a returning player, at rest on its first screen.
void BM_StartUp(benchmark::State& state) {
    UseFreshDataFolder();
    for (auto _ : state) {
        auto game =
            std::make_unique<AssembledGame>(PixelSize{1080, 1920}, LARGEST_BOARD, Consent::Given);
        state.counters["frames"] = static_cast<double>(game->game.FrameCount());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's end after a second of play: the scenes go, the saves are written, the sound stops.
void BM_Exit(benchmark::State& state) {
    UseFreshDataFolder();
    for (auto _ : state) {
        state.PauseTiming();
        auto game =
            std::make_unique<AssembledGame>(PixelSize{1080, 1920}, LARGEST_BOARD, Consent::Given);
        game->game.StepFrames(60);
        state.ResumeTiming();
        game.reset();
    }
}
BENCHMARK(BM_Exit)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first second of the victory wave, frame by frame, each stepped and drawn.
void BM_VictoryWaveFrame(benchmark::State& state) {
    UseFreshDataFolder();
    AssembledGame game({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                       LARGEST_BOARD);
    game.Play("solve");
    int waveFrames = 0;
    for (auto _ : state) {
        game.game.StepFrames(1);
        waveFrames += game.game.AnimationsIdle() ? 0 : 1;
    }
    // How many of the measured frames the wave was still running in.
    state.counters["wave_frames"] = waveFrames;
}
BENCHMARK(BM_VictoryWaveFrame)
    ->ArgNames({"width", "height"})
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// The board of 6-19 waiting for the player: tips pulse, the interface stands still.
void BM_IdleFrame(benchmark::State& state) {
    UseFreshDataFolder();
    AssembledGame game({1080, 1920}, LARGEST_BOARD);
    // Past the start's one-off events: the loading veil's last fade comes 3 s after the load.
    game.game.StepSeconds(3.5);
    const long before = AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        game.game.StepFrames(1);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

// Resident and peak resident memory of the process, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The memory held once the largest board stands ready to play, at two sizes: what the game
// needs before anything the renderer caches on the way.
void BM_MemoryFirstBoard(benchmark::State& state) {
    UseFreshDataFolder();
    for (auto _ : state) {
        AssembledGame game({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                           LARGEST_BOARD);
        game.game.StepSeconds(1);
        state.counters["resident_MiB"] = ResidentMiB();
        state.counters["peak_resident_MiB"] = PeakResidentMiB();
    }
}
BENCHMARK(BM_MemoryFirstBoard)
    ->ArgNames({"width", "height"})
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Plays the 30 levels of the big-boards pack in a row at 1080 x 1920, each solved and continued
// through the result window to the next, and reports the memory held afterwards.
void BM_MemoryAfter30Levels(benchmark::State& state) {
    UseFreshDataFolder();
    for (auto _ : state) {
        AssembledGame game({1080, 1920}, BIG_BOARDS_START);
        for (int level = 0; level < 30; ++level)
            game.Play(
                "solve\nwait-idle\npress GameplayContinueButton\nseconds 3\n"
                "press ResultContinueButton\nseconds 2");
        state.counters["resident_MiB"] = ResidentMiB();
        state.counters["peak_resident_MiB"] = PeakResidentMiB();
    }
}
BENCHMARK(BM_MemoryAfter30Levels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace varn
