/*
 * Holds the checks common to all stores, leaving the storage itself to subclasses. Set filters
 * values before the subclass's Write, and the typed getters go through GetAs, which compares the
 * stored kind with the wanted one.
 */
#include "platform/storage/preference_store.h"

#include <cmath>

#include "core/log.h"

namespace platform {

std::string_view PreferenceKindName(const PreferenceValue& value) {
    constexpr std::string_view NAMES[] = {"int", "float", "string"};
    // The names must stay in the order of the variant's alternatives, as the index selects them.
    return NAMES[value.index()];
}

bool IPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (key.empty()) {
        LogError("[Storage] A preference needs a key; the empty key was refused.");
        return false;
    }
    // Only NaN is refused here; infinities pass on to Write.
    if (const float* number = std::get_if<float>(&value);
        number != nullptr && std::isnan(*number)) {
        LogError("[Storage] Refused to store NaN as preference '" + std::string(key) + "'.");
        return false;
    }
    return Write(key, value);
}

template <class T>
T IPreferenceStore::GetAs(std::string_view key, T defaultValue) const {
    const std::optional<PreferenceValue> stored = Get(key);
    if (!stored)
        return defaultValue;
    // Kinds must match exactly, with no conversion: a stored int 3 read by GetFloat gives the
    // default, not 3.0.
    if (const T* value = std::get_if<T>(&*stored))
        return *value;
    LogWarning("[Storage] Preference '" + std::string(key) + "' holds " +
               std::string(PreferenceKindName(*stored)) + ", not " +
               std::string(PreferenceKindName(PreferenceValue(T{}))) + "; using the default.");
    return defaultValue;
}

int32_t IPreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return GetAs<int32_t>(key, defaultValue);
}

float IPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return GetAs<float>(key, defaultValue);
}

std::string IPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return GetAs<std::string>(key, std::string(defaultValue));
}

}  // namespace platform
