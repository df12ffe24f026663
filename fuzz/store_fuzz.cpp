// The preference store file: whatever bytes lie in preferences.db, opening gives a store that
// reads and writes (a file it cannot use is set aside and a fresh one made), or null after an
// error line, never a crash.
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "platform/storage/sqlite_preference_store.h"

namespace {

std::filesystem::path folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    folder = ScratchFolder("store");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.db";
    std::ofstream(file, std::ios::binary) << FuzzText(data, size);
    auto store = platform::SqlitePreferenceStore::Open(file);
    if (!store)
        FuzzFinding("no store could be made in a writable folder");
    for (const char* key : {"result_gdpr", "LevelPacks.Save", "Music.Volume", ""})
        store->Get(key);
    if (!store->SetInt("Fuzz.Written", 7) || store->GetInt("Fuzz.Written") != 7)
        FuzzFinding("the store does not keep what it was given");
    return 0;
}
