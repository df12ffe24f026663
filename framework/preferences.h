// The preference store that the stored values and JSON saves of the running game use.
//
// The game installs its SQLite store at start-up; tests install a memory store for their length
// with ScopedPreferences. Until something is installed, a process-wide memory store serves, so
// nothing written then outlives the run. Main thread only.
#pragma once

#include "platform/storage/memory_preference_store.h"
#include "platform/storage/preference_store.h"

namespace VarnFramework::Storage {

platform::IPreferenceStore& Preferences();

// Makes `store` the current one (null: the process-wide memory store); gives the previous one.
// `store` must outlive its use.
platform::IPreferenceStore* SetPreferences(platform::IPreferenceStore* store);

// A fresh memory store, current for the life of this object.
class ScopedPreferences {
  public:
    ScopedPreferences() : previous(SetPreferences(&store)) {}
    ~ScopedPreferences() { SetPreferences(previous); }
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

    platform::MemoryPreferenceStore store;

  private:
    platform::IPreferenceStore* previous;
};

}  // namespace VarnFramework::Storage
