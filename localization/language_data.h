// The texts of one language: key/value entries in the order of its language file, and the font
// that language is drawn with. Filled by Parse from a language file, then only read.
//
// A language file is UTF-8 text, one entry a line: KEY,VALUE. Every double quote is removed, the
// first comma splits (so "a, b" as a value keeps its comma), and the two characters \n in a value
// become a line break. A line without a comma (a blank line, a trailing newline) holds no entry
// and is skipped; a key given twice keeps its first value, with a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/language.h"

namespace VarnFramework::Localization {

struct IDSData {
    std::string key;
    std::string value;
};

class LanguageData {
  public:
    LanguageData() = default;
    explicit LanguageData(Language language, std::string font = {})
        : language(std::move(language)), font(std::move(font)) {}

    Language language;
    std::string font;  // the font family the language's texts are drawn with

    // Appends the entries of a language file's text.
    void Parse(std::string_view text);

    // The value of the first entry with `key`; the key itself, with a warning, when there is none.
    std::string GetString(const std::string& key) const;
    bool HasKey(std::string_view key) const;

    const std::vector<IDSData>& Entries() const { return entries_; }

  private:
    std::vector<IDSData> entries_;
};

}  // namespace VarnFramework::Localization
