// Synthesising every clip is part of start-up, which must stay well under a second.
#include <benchmark/benchmark.h>

#include "platform/audio/clip_synth.h"

namespace {

void BM_SynthesizeClips(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::SynthesizeClips());
    state.SetLabel("every effect and the music loop");
}
BENCHMARK(BM_SynthesizeClips)->Unit(benchmark::kMillisecond);

}  // namespace
