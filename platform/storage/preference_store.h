// Stored preferences: a flat store of named integers, floats and strings that outlives the run.
//
// Every feature keeps its flags, counters and saves here under keys such as "Rater.TryCount".
// A key holds one value of one kind; setting it replaces whatever it held, of any kind. Reading
// a key as the wrong kind gives the default and logs a warning naming the key and both kinds.
// Writes go through at once: there is no cache, so two readers of one key always agree.
// Stores are used from the main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int32_t, float, std::string>;

// "int", "float" or "string".
std::string_view PreferenceKindName(const PreferenceValue& value);

class IPreferenceStore {
  public:
    virtual ~IPreferenceStore() = default;

    // The value stored under `key`, of whatever kind; none when the key is absent.
    virtual std::optional<PreferenceValue> Get(std::string_view key) const = 0;
    virtual bool Has(std::string_view key) const = 0;
    // Removes the key; removing an absent key does nothing.
    virtual void Delete(std::string_view key) = 0;

    // Stores `value` under `key` now. Refuses an empty key and a NaN float; gives false, after
    // logging why, when the value was refused or could not be written.
    bool Set(std::string_view key, PreferenceValue value);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool SetInt(std::string_view key, int32_t value) { return Set(key, value); }
    bool SetFloat(std::string_view key, float value) { return Set(key, value); }
    bool SetString(std::string_view key, std::string_view value) {
        return Set(key, std::string(value));
    }

  protected:
    // Stores an already checked value; logs and gives false on failure.
    virtual bool Write(std::string_view key, const PreferenceValue& value) = 0;

  private:
    template <class T>
    T GetAs(std::string_view key, T defaultValue) const;
};

}  // namespace platform
