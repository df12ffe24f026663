// Generation speed: attempts and accepted levels per second for each shipped parameter set, and
// bake throughput (levels per second) on 1, 2 and 4 threads: 60 star-pack levels, and the shipped
// big-boards pack baked again from scratch (compare its 1- and 4-job times for the speed-up); and
// how fast the rater solves levels of each set (the catalogue check rates every shipped level).
#include <benchmark/benchmark.h>

#include "core/log.h"
#include "generation/level_baker.h"
#include "generation/level_generator.h"
#include "generation/level_rater.h"

namespace {

const std::vector<LevelGeneratorParameters>& ShippedSets() {
    static const auto sets = LoadLevelGeneratorParameterSets(DefaultParameterSetFolder());
    return sets;
}

void Attempts(benchmark::State& state) {
    const LevelGeneratorParameters& set = ShippedSets()[static_cast<size_t>(state.range(0))];
    LevelGenerator generator;
    generator.Initialize(set);
    int32_t seed = 0;
    int64_t accepted = 0;
    for (auto _ : state) {
        auto level = generator.Generate(seed++);
        accepted += level != nullptr;
        benchmark::DoNotOptimize(level);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["accepted/s"] =
        benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
    state.counters["acceptance"] =
        static_cast<double>(accepted) / static_cast<double>(state.iterations());
    state.SetLabel("set " + std::to_string(set.id));
}
BENCHMARK(Attempts)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// Rates ten accepted levels of the set per iteration.
void Rate(benchmark::State& state) {
    const LevelGeneratorParameters& set = ShippedSets()[static_cast<size_t>(state.range(0))];
    LevelGenerator generator;
    generator.Initialize(set);
    std::vector<std::unique_ptr<LevelModel>> levels;
    for (int32_t seed = 0; levels.size() < 10; ++seed)
        if (auto level = generator.Generate(seed))
            levels.push_back(std::move(level));
    int64_t nodes = 0;
    for (auto _ : state)
        for (const auto& level : levels)
            nodes += RateLevel(*level).searchNodes;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(levels.size()));
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.SetLabel("set " + std::to_string(set.id));
}
BENCHMARK(Rate)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// Bakes 60 star-pack levels with the multilayer set from scratch.
void Bake(benchmark::State& state) {
    const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
    int64_t levels = 0;
    for (auto _ : state) {
        LevelPackCatalogue config;
        LevelBaker baker(config, ShippedSets());
        baker.levelPackID = StarPackData::ID;
        baker.generatorParametersID = 4;
        baker.fillUpTo = 59;
        baker.enlargePackSize = true;
        baker.jobs = static_cast<int>(state.range(0));
        levels += baker.Bake().baked;
    }
    SetLogSink(previous);
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
}
BENCHMARK(Bake)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Empties the shipped big-boards pack (the sixth) and bakes it again with its own set; the seeds
// must come out as shipped.
void BakeBigBoardsPack(benchmark::State& state) {
    constexpr int PACK = 5;
    const LevelPackCatalogue shipped = ReadLevelPackCatalogue(
        DefaultParameterSetFolder().parent_path() / "levels" / "catalogue.json");
    const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        LevelPackCatalogue config = shipped;
        LevelPackData& pack = *config.GetPack(PACK);
        const int parametersID = std::get<BakedLevelConfig>(pack.GetLevel(0)->record).parametersID;
        for (int level = 0; level < pack.NumLevels(); ++level)
            pack.SetLevel(level, {});
        state.ResumeTiming();
        LevelBaker baker(config, ShippedSets());
        baker.levelPackID = PACK;
        baker.generatorParametersID = parametersID;
        baker.fillUpTo = pack.NumLevels() - 1;
        baker.jobs = static_cast<int>(state.range(0));
        baker.Bake();
        if (WriteLevelPackCatalogue(config) != WriteLevelPackCatalogue(shipped))
            state.SkipWithError("the bake differs from the shipped catalogue");
    }
    SetLogSink(previous);
}
BENCHMARK(BakeBigBoardsPack)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
