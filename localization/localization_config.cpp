/*
 * Loads the game's texts from a folder into a LocalizationConfig and finds them again by language.
 * LoadLanguageFiles walks the index, reads the file each entry names and lets LanguageData parse
 * it, logging bad input instead of passing the exception on. Lookup is a linear search, so the
 * order of the index decides between tables that match equally.
 */
#include "localization/localization_config.h"

#include <fstream>
#include <sstream>

#include "core/json_text.h"
#include "core/log.h"

namespace VarnFramework::Localization {

LanguageData* LocalizationConfig::GetLanguageData(const Language& language, bool create) {
    for (LanguageData& data : languages_) {
        // Equality ignores an empty region, so "pt" finds a "pt-br" table; with several matches,
        // the one appended first wins.
        if (data.language == language)
            return &data;
    }
    return create ? &languages_.emplace_back(language) : nullptr;
}

const LanguageData* LocalizationConfig::GetLanguageData(const Language& language) const {
    // With create false nothing is appended, so casting const away changes nothing.
    return const_cast<LocalizationConfig*>(this)->GetLanguageData(language, false);
}

bool LocalizationConfig::HasLanguage(const Language& language) const {
    return GetLanguageData(language) != nullptr;
}

void LocalizationConfig::Parse(const Language& language, std::string_view text) {
    GetLanguageData(language, true)->Parse(text);
}

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

LocalizationConfig LoadLanguageFiles(const std::filesystem::path& folder) {
    LocalizationConfig config;
    const std::filesystem::path indexPath = folder / "languages.json";
    std::string text;
    if (!ReadFile(indexPath, text)) {
        LogError("[Localization] Cannot read the language list " + indexPath.string() + ".");
        return config;
    }
    try {
        const auto index = ParseJsonText(text);
        if (!index.is_array())
            throw std::runtime_error("the language list must be an array");
        for (const auto& entry : index) {
            // A missing or non-string code throws and ends the loop, whereas an unreadable file
            // below skips just its own entry.
            const std::string code = entry.at("code").get<std::string>();
            const std::filesystem::path file = folder / (code + ".txt");
            std::string lines;
            if (code.empty() || code.find('/') != std::string::npos || !ReadFile(file, lines)) {
                LogError("[Localization] Cannot read the language file " + file.string() + ".");
                continue;
            }
            // The reference is used only within this pass, because a later append may move the
            // vector's elements.
            LanguageData& data = *config.GetLanguageData(Language::FromCode(code), true);
            data.font = entry.value("font", std::string());
            data.Parse(lines);
        }
    } catch (const std::exception& e) {
        LogError("[Localization] " + indexPath.string() + ": " + e.what());
    }
    return config;
}

}  // namespace VarnFramework::Localization
