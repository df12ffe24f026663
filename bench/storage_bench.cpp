// What a stored preference costs the frame: one write (a committed transaction) and one read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/sqlite_preference_store.h"

namespace {

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varn-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path path_;
};

void BM_PreferenceWrite(benchmark::State& state) {
    const BenchFolder folder;
    auto store = platform::SqlitePreferenceStore::Open(folder.path_ / "preferences.db");
    int32_t value = 0;
    for (auto _ : state)
        store->SetInt("Rater.TryCount", ++value);
}
BENCHMARK(BM_PreferenceWrite);

void BM_PreferenceRead(benchmark::State& state) {
    const BenchFolder folder;
    auto store = platform::SqlitePreferenceStore::Open(folder.path_ / "preferences.db");
    store->SetString("Economy.Save", R"({"hints":3,"skins":[0,2]})");
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetString("Economy.Save"));
}
BENCHMARK(BM_PreferenceRead);

}  // namespace
