/*
 * Finds the device's language in the environment. LocaleFromEnvironment takes the first variable
 * that is not empty and hands its value to ParseLocale, which drops encoding and modifier, checks
 * the form and evens out the case. Only the form is checked, not whether such a language exists.
 */
#include "platform/device/locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/log.h"

namespace platform {
namespace {

bool IsLetters(std::string_view text) {
    // The parameter is unsigned because std::isalpha is undefined for negative values. Empty text
    // passes, so callers check the size as well.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return result;
}

// "C", "POSIX", "C.UTF-8": the system's neutral locale.
bool IsNeutral(std::string_view text) {
    // Without a "." or "@" the search gives npos, and substr keeps the whole text.
    text = text.substr(0, text.find_first_of(".@"));
    return text == "C" || text == "POSIX";
}

}  // namespace

std::string DeviceLocale::Tag() const {
    return region.empty() ? language : language + "-" + region;
}

std::optional<DeviceLocale> ParseLocale(std::string_view text) {
    if (IsNeutral(text))
        return std::nullopt;
    text = text.substr(0, text.find_first_of(".@"));
    const size_t split = text.find_first_of("_-");
    const std::string_view language = text.substr(0, split);
    const std::string_view region =
        split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    const bool languageOk = (language.size() == 2 || language.size() == 3) && IsLetters(language);
    // "de" has no separator and needs no region; "de_" has one with nothing after it and is
    // refused.
    const bool regionOk =
        split == std::string_view::npos || (region.size() == 2 && IsLetters(region));
    if (!languageOk || !regionOk)
        return std::nullopt;
    return DeviceLocale{Cased(language, std::tolower), Cased(region, std::toupper)};
}

DeviceLocale LocaleFromEnvironment() {
    const DeviceLocale english{"en", ""};
    for (const char* name : {"VARN_LOCALE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        // The first value that is not empty decides, even when it is neutral or malformed:
        // LC_ALL=C gives English although LANG says de_DE.
        if (const auto locale = ParseLocale(value))
            return *locale;
        if (!IsNeutral(value))
            LogWarning("[Device] " + std::string(name) + "='" + value +
                       "' names no language; using English.");
        return english;
    }
    return english;
}

}  // namespace platform
