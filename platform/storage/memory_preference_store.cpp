/*
 * Implements the preference operations on an ordered map, with no file behind them.
 */
#include "platform/storage/memory_preference_store.h"

namespace platform {

std::optional<PreferenceValue> MemoryPreferenceStore::Get(std::string_view key) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

bool MemoryPreferenceStore::Has(std::string_view key) const {
    return values_.contains(key);
}

void MemoryPreferenceStore::Delete(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end())
        values_.erase(found);
}

bool MemoryPreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    // Replaces the whole variant, so a key may change kind.
    values_.insert_or_assign(std::string(key), value);
    return true;
}

}  // namespace platform
