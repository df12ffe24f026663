// What reading an object with many members costs: the outside-text parser against nlohmann's own
// ordered parse, whose duplicate check searches the member list on every insertion.
#include <benchmark/benchmark.h>

#include <string>

#include "core/json_text.h"

namespace {

std::string ManyKeys(int64_t count) {
    std::string text = "{";
    for (int64_t i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

void BM_ParseJsonTextWideObject(benchmark::State& state) {
    const std::string text = ManyKeys(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJsonText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseJsonTextWideObject)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Arg(120000)
    ->Arg(240000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_NlohmannOrderedParseWideObject(benchmark::State& state) {
    const std::string text = ManyKeys(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NlohmannOrderedParseWideObject)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
