/*
 * Keeps the pointer to the current preference store in one function-local static, which the getter
 * reads and the setter exchanges.
 */
#include "framework/preferences.h"

#include <utility>

namespace VarnFramework::Storage {

namespace {

// Returns a reference so that SetPreferences can replace the pointer itself.
platform::IPreferenceStore*& Current() {
    static platform::IPreferenceStore* current = nullptr;
    return current;
}

}  // namespace

platform::IPreferenceStore& Preferences() {
    static platform::MemoryPreferenceStore fallback;
    platform::IPreferenceStore* current = Current();
    return current ? *current : fallback;
}

platform::IPreferenceStore* SetPreferences(platform::IPreferenceStore* store) {
    return std::exchange(Current(), store);
}

}  // namespace VarnFramework::Storage
