// What a stored preference costs the frame: one write (a committed transaction) and one read.
#include <benchmark/benchmark.h>

#include "core/test_folder.h"
#include "platform/storage/sqlite_preference_store.h"

namespace {

void BM_PreferenceWrite(benchmark::State& state) {
    const TestFolder folder;
    auto store = platform::SqlitePreferenceStore::Open(folder.Path() / "preferences.db");
    int32_t value = 0;
    for (auto _ : state)
        store->SetInt("Rater.TryCount", ++value);
}
BENCHMARK(BM_PreferenceWrite);

void BM_PreferenceRead(benchmark::State& state) {
    const TestFolder folder;
    auto store = platform::SqlitePreferenceStore::Open(folder.Path() / "preferences.db");
    store->SetString("Economy.Save", R"({"hints":3,"skins":[0,2]})");
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetString("Economy.Save"));
}
BENCHMARK(BM_PreferenceRead);

}  // namespace
