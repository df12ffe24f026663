// Where the current language comes from. The game asks the device (DeviceLocaleProvider); tests
// that want English whatever the machine says use NullLanguageProvider.
#pragma once

#include <optional>
#include <string>

#include "localization/language.h"

namespace VarnFramework::Localization {

class ILanguageProvider {
  public:
    virtual ~ILanguageProvider() = default;
    virtual Language GetCurrentLanguage() const = 0;
};

// The device locale's language and region (platform/device/locale.h), lower-cased.
class DeviceLocaleProvider final : public ILanguageProvider {
  public:
    // Set by the executable from `--lang CODE` before anything is drawn: this run's language,
    // whatever the device says.
    static inline std::optional<std::string> languageForThisRun;

    Language GetCurrentLanguage() const override;
};

class NullLanguageProvider final : public ILanguageProvider {
  public:
    Language GetCurrentLanguage() const override { return Language::EN; }
};

}  // namespace VarnFramework::Localization
