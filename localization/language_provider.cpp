/*
 * Prefers the language set for this run, and otherwise asks the platform for the device's locale
 * anew on each call.
 */
#include "localization/language_provider.h"

#include "platform/device/locale.h"

namespace VarnFramework::Localization {

Language DeviceLocaleProvider::GetCurrentLanguage() const {
    if (languageForThisRun)
        return Language::FromCode(*languageForThisRun);
    const platform::DeviceLocale locale = platform::LocaleFromEnvironment();
    return Language(locale.language, locale.region);
}

}  // namespace VarnFramework::Localization
