// The device's language and region, which the localization picks its language from.
//
// Read from the environment as POSIX orders it (LC_ALL, then LC_MESSAGES, then LANG), with
// VARN_LOCALE ahead of all of them so a player or a test can choose ("ar", "de_DE", "pt-BR").
// The C and POSIX locales, and no locale at all, mean English.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DeviceLocale {
    std::string language;  // lower case, "de"
    std::string region;    // upper case, "DE", or empty

    // "de-DE", or "de" without a region.
    std::string Tag() const;
    bool operator==(const DeviceLocale&) const = default;
};

// Reads "de_DE.UTF-8@euro", "pt-BR" or "fr"; none for "C", "POSIX" and anything malformed.
std::optional<DeviceLocale> ParseLocale(std::string_view text);

// The locale the environment names; English when it names none. A malformed value is reported
// with a warning naming the variable and its value.
DeviceLocale LocaleFromEnvironment();

}  // namespace platform
