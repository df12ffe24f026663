// The app's own settings, read once at start-up from content/config/app_settings.json (not a
// configuration asset: they decide how the assets are served). VARN_REMOTE_CONFIG_URL, when set,
// overrides the remote-config address, an empty value turning remote configuration off;
// VARN_ANALYTICS_URL does the same for the analytics collector's address.
#pragma once

#include <filesystem>
#include <string>

namespace VarnFramework::Config {

struct AppSettings {
    // Where the remote configuration is fetched from; empty for none.
    std::string remoteConfigUrl;
    // Where analytics events are sent in batches; empty for none.
    std::string analyticsUrl;

    template <class V>
    void Fields(V& v) {
        v("remoteConfigUrl", remoteConfigUrl);
        v("analyticsUrl", analyticsUrl);
    }
};

// The settings in `file` with the environment's override. A missing or broken file gives the
// defaults, with a line saying what is wrong.
AppSettings LoadAppSettings(const std::filesystem::path& file);

// Whether remote configuration may be fetched from `url`: http and https addresses only.
bool IsFetchableUrl(const std::string& url);

}  // namespace VarnFramework::Config
