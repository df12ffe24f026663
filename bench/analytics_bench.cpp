// What logging one analytics event costs the frame: a "GameEnd" with seven parameters, through
// the engine's back end (a line appended to analytics.jsonl, rotated at its limit) and through the
// hosted one while its collector cannot be reached (a line appended to the outbox and kept in
// memory; once the outbox is full, the oldest quarter dropped and the file rewritten).
#include <benchmark/benchmark.h>

#include "analytics/engine_analytics_service.h"
#include "analytics/http_analytics_service.h"
#include "core/log.h"
#include "core/test_folder.h"
#include "framework/preferences.h"
#include "framework/test_world.h"

namespace {

using namespace VarnFramework;
using Analytics::AnalyticsEvent;

AnalyticsEvent GameEnd(int32_t level) {
    return AnalyticsEvent::Create("GameEnd")
        .Parameter("packID", 3)
        .Parameter("levelID", level)
        .Parameter("totalStars", 3)
        .Parameter("stars", 2)
        .Parameter("skin", "ocean")
        .Parameter("music", true)
        .Parameter("sfx", false);
}

void BM_EngineLogEvent(benchmark::State& state) {
    const TestFolder folder;
    Storage::ScopedPreferences preferences;
    TestWorld world;
    const platform::SystemClock clock;
    Analytics::EngineAnalyticsService service(folder.Path() / "analytics.jsonl", clock);
    int32_t level = 0;
    for (auto _ : state) {
        AnalyticsEvent event = GameEnd(++level % 30);
        service.LogEvent(event);
    }
}
BENCHMARK(BM_EngineLogEvent);

// range(0): the outbox's limit in KiB; the smaller one fills within the run.
void BM_HostedLogEventOffline(benchmark::State& state) {
    const TestFolder folder;
    Storage::ScopedPreferences preferences;
    TestWorld world;
    const platform::SystemClock clock;
    LogSink previous = SetLogSink([](LogLevel, std::string_view) {});  // the full outbox's warnings
    Analytics::HttpAnalyticsService service(
        {.url = "http://127.0.0.1:9/events",
         .outbox = folder.Path() / "analytics_outbox.jsonl",
         .batchSeconds = 1e9f,
         .maxOutboxBytes = static_cast<size_t>(state.range(0)) * 1024},
        clock);
    int32_t level = 0;
    for (auto _ : state) {
        AnalyticsEvent event = GameEnd(++level % 30);
        service.LogEvent(event);
    }
    SetLogSink(std::move(previous));
}
BENCHMARK(BM_HostedLogEventOffline)->Arg(64)->Arg(2048);

}  // namespace
