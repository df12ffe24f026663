// Typed stored values: a handle on one preference key with a default. Every read asks the store
// and every write goes to it at once; the handle keeps no copy, so two handles on one key always
// agree, and handles may be made and dropped at any time. Nothing is read or written when one is
// made.
#pragma once

#include <string>
#include <utility>

#include "framework/preferences.h"

namespace VarnFramework::Storage {

template <class T>
class CustomPP {
  public:
    CustomPP(std::string key, T defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
    virtual ~CustomPP() = default;

    const std::string& Key() const { return key; }
    const T& DefaultValue() const { return defaultValue; }

    // The stored value, or the default when the key is absent.
    virtual T Value() const = 0;
    virtual void SetValue(const T& value) = 0;

    operator T() const { return Value(); }

  private:
    std::string key;
    T defaultValue;
};

class IntPP final : public CustomPP<int> {
  public:
    using CustomPP::CustomPP;
    int Value() const override { return Preferences().GetInt(Key(), DefaultValue()); }
    void SetValue(const int& value) override { Preferences().SetInt(Key(), value); }
};

class FloatPP final : public CustomPP<float> {
  public:
    using CustomPP::CustomPP;
    float Value() const override { return Preferences().GetFloat(Key(), DefaultValue()); }
    void SetValue(const float& value) override { Preferences().SetFloat(Key(), value); }
};

class StringPP final : public CustomPP<std::string> {
  public:
    using CustomPP::CustomPP;
    std::string Value() const override { return Preferences().GetString(Key(), DefaultValue()); }
    void SetValue(const std::string& value) override { Preferences().SetString(Key(), value); }
};

// Stored as an integer: true as 1, false as 0; any stored integer above 0 reads true.
class BoolPP final : public CustomPP<bool> {
  public:
    using CustomPP::CustomPP;
    bool Value() const override { return Preferences().GetInt(Key(), DefaultValue() ? 1 : 0) > 0; }
    void SetValue(const bool& value) override { Preferences().SetInt(Key(), value ? 1 : 0); }
};

}  // namespace VarnFramework::Storage
