// Start-up drawing of the procedural art: each skin's background picture on its own, and the
// whole sprite set (every shape and every background) drawn and uploaded to an off-screen
// renderer, as the game does once before its first frame; and a marketplace picture of a skin over
// each pattern, drawn for every skin at start-up and again when a remote value changes a skin.
#include <benchmark/benchmark.h>

#include "platform/render/offscreen_renderer.h"
#include "platform/sprites/background_patterns.h"
#include "platform/sprites/board_preview.h"
#include "platform/sprites/sprite_set.h"

namespace {

using namespace platform;

void BM_DrawBackgroundPattern(benchmark::State& state) {
    const auto pattern = static_cast<BackgroundPattern>(state.range(0));
    state.SetLabel(std::string(BackgroundPatternName(pattern)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawBackgroundPattern(pattern));
}
BENCHMARK(BM_DrawBackgroundPattern)
    ->DenseRange(1, BACKGROUND_PATTERN_COUNT - 1)
    ->Unit(benchmark::kMillisecond);

void BM_DrawBoardPreview(benchmark::State& state) {
    const auto pattern = static_cast<BackgroundPattern>(state.range(0));
    state.SetLabel(std::string(BackgroundPatternName(pattern)));
    const BoardPreviewColors colors{Color{0.1f, 0.1f, 0.2f, 1},
                                    Color{0.2f, 0.2f, 0.3f, 1},
                                    {Color{1, 0.2f, 0, 1}, Color{0.2f, 0.6f, 1, 1}},
                                    pattern,
                                    Color{1, 1, 1, 0.05f}};
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawBoardPreview(colors, 256));
}
BENCHMARK(BM_DrawBoardPreview)
    ->DenseRange(0, BACKGROUND_PATTERN_COUNT - 1)
    ->Unit(benchmark::kMillisecond);

void BM_SpriteSet(benchmark::State& state) {
    OffscreenRenderer renderer(8, 8);
    for (auto _ : state) {
        const SpriteSet set(renderer);
        benchmark::DoNotOptimize(set.Background(BackgroundPattern::Dots).texture);
    }
}
BENCHMARK(BM_SpriteSet)->Unit(benchmark::kMillisecond);

}  // namespace
