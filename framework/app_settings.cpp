/*
 * Builds the settings in layers, each overriding the one before: the struct's own values, the JSON
 * file, then two environment variables. Trouble with the file is logged and does not stop the
 * environment from being consulted.
 */
#include "framework/app_settings.h"

#include <cstdlib>
#include <fstream>

#include "core/json_fields.h"
#include "core/json_text.h"
#include "core/log.h"

namespace VarnFramework::Config {

AppSettings LoadAppSettings(const std::filesystem::path& file) {
    AppSettings settings;
    std::ifstream in(file);
    if (!in) {
        LogWarning("[Config] No app settings at " + file.string() + "; the defaults apply.");
    } else {
        try {
            FromJson(ReadJsonText(in), settings);
        } catch (const std::exception& error) {
            LogError("[Config] App settings " + file.string() + " cannot be read (" + error.what() +
                     "); the defaults apply.");
        }
    }
    // getenv gives null only for an unset variable, so one present but empty still replaces the
    // file's address.
    if (const char* url = std::getenv("VARN_REMOTE_CONFIG_URL"))
        settings.remoteConfigUrl = url;
    if (const char* url = std::getenv("VARN_ANALYTICS_URL"))
        settings.analyticsUrl = url;
    return settings;
}

bool IsFetchableUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace VarnFramework::Config
