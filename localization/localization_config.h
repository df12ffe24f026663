// Every language the game has texts for, in the order they were read. Filled once from the
// language files (LoadLanguageFiles), then only read.
//
// The shipped languages are listed in content/languages/languages.json, English first:
//   [{"code": "en", "font": "DejaVuSans"}, {"code": "pt-br", "font": "DejaVuSans"}, ...]
// and each one's texts are in CODE.txt beside it (language_data.h has the line format).
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "localization/language_data.h"

namespace VarnFramework::Localization {

class LocalizationConfig {
  public:
    // The first data equal to `language`; with `create`, a new empty one appended when there is
    // none; else null. The pointer lives as long as the configuration is not cleared.
    LanguageData* GetLanguageData(const Language& language, bool create = false);
    const LanguageData* GetLanguageData(const Language& language) const;
    bool HasLanguage(const Language& language) const;

    // Reads a language file's text into the data for `language`, made if needed.
    void Parse(const Language& language, std::string_view text);
    void Clear() { languages_.clear(); }

    const std::vector<LanguageData>& Languages() const { return languages_; }

  private:
    // A deque would keep pointers across appends; the list is filled before anyone looks up.
    std::vector<LanguageData> languages_;
};

// Reads languages.json and every file it names from `folder`. A missing or broken index, or a
// missing file, is an error line naming it; the languages read so far are kept.
LocalizationConfig LoadLanguageFiles(const std::filesystem::path& folder);

}  // namespace VarnFramework::Localization
