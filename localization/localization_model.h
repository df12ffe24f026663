// The texts of the game in the player's language: GetString turns a key ("IDS_SETTINGS") into the
// current language's text. A language without texts falls back to English and a key no table
// holds comes back as itself; each case is logged. Arabic text comes back prepared for drawing
// right to left (joined letters, visual order), also when the English table stood in.
//
// The game has one model (Shared), made from the shipped language files on first use with the
// device's language; the consent screen uses it before any context exists, and the localization
// module binds that same instance. Tests make their own. Main thread only.
#pragma once

#include <string>

#include "localization/language_provider.h"
#include "localization/localization_config.h"

namespace VarnFramework::Localization {

class LocalizationModel {
  public:
    // Both must outlive the model.
    LocalizationModel(const LocalizationConfig& config, const ILanguageProvider& provider)
        : config_(config), provider_(provider) {}
    LocalizationModel(const LocalizationModel&) = delete;
    LocalizationModel& operator=(const LocalizationModel&) = delete;

    std::string GetString(const std::string& key) const;
    // `defaultValue` where GetString would give the key back.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    // The key's text with every "{0}" in it replaced by `value` ("Streak {0}" -> "Streak 3"),
    // filled in before an Arabic text is prepared, so the value stands where the sentence puts it.
    std::string FormatString(const std::string& key, const std::string& value) const;

    Language CurrentLanguage() const { return provider_.GetCurrentLanguage(); }
    Language DefaultLanguage() const { return Language::EN; }
    const LocalizationConfig& Config() const { return config_; }

    // The game's model, over content/languages and the device's language.
    static LocalizationModel& Shared();

  private:
    // The key's text as the language file has it, not yet prepared for drawing.
    std::string Lookup(const std::string& key) const;

    const LocalizationConfig& config_;
    const ILanguageProvider& provider_;
};

// Arabic shaping for display, then the lines put back top first, each followed by a line break.
std::string PrepareRightToLeft(const std::string& text);

}  // namespace VarnFramework::Localization
