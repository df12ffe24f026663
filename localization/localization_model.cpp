/*
 * Turns keys into text ready to draw. Lookup picks the table for the provider's current language,
 * or the default one, and returns the raw text; GetString and FormatString then send it through
 * PrepareRightToLeft when the language is Arabic. The language is asked for on each call, so a
 * change shows at the next lookup.
 */
#include "localization/localization_model.h"

#include <string_view>
#include <vector>

#include "core/content_folder.h"
#include "core/log.h"
#include "platform/text/right_to_left.h"

namespace VarnFramework::Localization {

std::string LocalizationModel::GetString(const std::string& key) const {
    const std::string text = Lookup(key);
    return CurrentLanguage() == Language::AR ? PrepareRightToLeft(text) : text;
}

std::string LocalizationModel::FormatString(const std::string& key,
                                            const std::string& value) const {
    static constexpr std::string_view PLACE = "{0}";
    std::string text = Lookup(key);
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again and cannot loop forever.
    for (std::size_t at = text.find(PLACE); at != std::string::npos;
         at = text.find(PLACE, at + value.size()))
        text.replace(at, PLACE.size(), value);
    return CurrentLanguage() == Language::AR ? PrepareRightToLeft(text) : text;
}

std::string LocalizationModel::Lookup(const std::string& key) const {
    const Language current = CurrentLanguage();
    const LanguageData* data = config_.GetLanguageData(current);
    // The fallback covers a whole missing table; a key absent from a table that exists is not
    // sought in English.
    if (!data) {
        Log("[Localization] Localization for language: '" + current.ToCode() +
            "' not found. Falling back to: '" + DefaultLanguage().ToCode() + "'.");
        data = config_.GetLanguageData(DefaultLanguage());
        if (!data) {
            LogError("[Localization] Localization for language: '" + current.ToCode() +
                     "' not found and there is no localization for default language: '" +
                     DefaultLanguage().ToCode() + "'.");
            return key;
        }
    }
    return data->GetString(key);
}

std::string LocalizationModel::GetString(const std::string& key,
                                         const std::string& defaultValue) const {
    std::string text = GetString(key);
    return text == key ? defaultValue : text;
}

LocalizationModel& LocalizationModel::Shared() {
    // The model keeps references to both objects, so they come first: built before it and
    // destroyed after it.
    static const LocalizationConfig config = LoadLanguageFiles(ContentFolder() / "languages");
    static const DeviceLocaleProvider provider;
    static LocalizationModel model(config, provider);
    return model;
}

std::string PrepareRightToLeft(const std::string& text) {
    const std::string shaped = platform::ShapeRightToLeft(text);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = shaped.find('\n', start);
        lines.push_back(std::string_view(shaped).substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::string out;
    out.reserve(shaped.size() + 1);
    // Shaping leaves the lines bottom first, so "second\nfirst" becomes "first\nsecond\n" here.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        out += *line;
        out += '\n';
    }
    return out;
}

}  // namespace VarnFramework::Localization
