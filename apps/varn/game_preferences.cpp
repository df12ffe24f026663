/*
 * Opens the preference store for the run and installs it as the framework's, putting the previous
 * one back at the end.
 */
#include "apps/varn/game_preferences.h"

#include "core/log.h"
#include "framework/preferences.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/sqlite_preference_store.h"

namespace varn {

namespace {

std::unique_ptr<platform::IPreferenceStore> OpenStore() {
    if (auto sqlite =
            platform::SqlitePreferenceStore::Open(platform::DataFolder() / "preferences.db"))
        return sqlite;
    // Falling back to memory lets the game run on without a file.
    LogError("[App] No preference file can be opened: progress made in this run will not be kept.");
    return std::make_unique<platform::MemoryPreferenceStore>();
}

}  // namespace

// `store` must be initialized before `previous`, whose initializer uses it.
GamePreferences::GamePreferences()
    : store(OpenStore()), previous(VarnFramework::Storage::SetPreferences(store.get())) {}

// This body runs before `store` is destroyed, so the framework never keeps a dangling pointer.
GamePreferences::~GamePreferences() {
    VarnFramework::Storage::SetPreferences(previous);
}

}  // namespace varn
