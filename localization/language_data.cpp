/*
 * Turns a language file's text into an ordered list of entries and looks texts up in it. Parse
 * cleans and splits each line, asks HasKey whether the key is new, and stores the value with its
 * line breaks expanded. Lookups scan the list from the front, so their cost grows with the number
 * of entries.
 */
#include "localization/language_data.h"

#include <algorithm>

#include "core/log.h"

namespace VarnFramework::Localization {
namespace {

std::string WithLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The bounds test comes before reading the next character, so a backslash ending the value
        // is copied as it is.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

void LanguageData::Parse(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line(text.substr(start, end - start));
        // Moves on before the continue statements below, which would otherwise read a skipped line
        // forever. After the last line, start is text.size() + 1, which ends the loop.
        start = end + 1;
        std::erase(line, '"');
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos)
            continue;
        std::string key = line.substr(0, comma);
        // Entries from earlier Parse calls count as well, so a later text adds keys but doesn't
        // replace values.
        if (HasKey(key)) {
            LogWarning("[Localization] IDS with a key: '" + key + "' already exists in a '" +
                       language.ToCode() + "' language data.");
            continue;
        }
        entries_.push_back(
            {std::move(key), WithLineBreaks(std::string_view(line).substr(comma + 1))});
    }
}

std::string LanguageData::GetString(const std::string& key) const {
    for (const IDSData& entry : entries_) {
        if (entry.key == key)
            return entry.value;
    }
    LogWarning("[Localization] IDS with a key: '" + key + "' not found in a '" + language.ToCode() +
               "' language data.");
    return key;
}

bool LanguageData::HasKey(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [key](const IDSData& entry) { return entry.key == key; });
}

}  // namespace VarnFramework::Localization
