/*
 * Fills a configuration object from JSON: Load takes an asset file's object, and ApplyJson later
 * lays new text over the fields. Load has to come first, as it sets the configID that ApplyJson
 * names in its messages. ApplyJson leaves the settings alone and turns parse and field errors into
 * one exception type.
 */
#include "framework/abstract_config.h"

#include <stdexcept>

#include "core/json_text.h"
#include "core/log.h"

namespace VarnFramework::Config {

namespace {

// The asset settings, read apart from the fields of the class.
struct Settings {
    bool isPlaceholder = false;
    bool isRemote = false;
    std::string configID;

    template <class V>
    void Fields(V& v) {
        v("isPlaceholder", isPlaceholder);
        v("isRemote", isRemote);
        v("configID", configID);
    }
};

}  // namespace

void AbstractConfig::ApplyJson(std::string_view json) {
    if (json.empty())
        return;
    nlohmann::ordered_json fields;
    try {
        fields = ParseJsonText(json);
    } catch (const JsonTextError& error) {
        throw std::invalid_argument("[Config] Value for config " + configID +
                                    " is not valid JSON: " + error.what());
    }
    if (!fields.is_object())
        throw std::invalid_argument("[Config] Value for config " + configID +
                                    " is not a JSON object.");
    try {
        ReadFields(fields);
    } catch (const JsonFieldError& error) {
        throw std::invalid_argument("[Config] Value for config " + configID +
                                    " does not fit: " + error.what());
    }
    Log("[Config] Json applied to config: " + configID + ".");
    // Comes after the read has succeeded, so listeners see the new values and hear nothing of
    // rejected text.
    CallbackExtensions::Dispatch(OnChanged, *this);
}

void AbstractConfig::Load(const nlohmann::ordered_json& asset, const std::string& className) {
    // Held apart until ReadAsset returns, so a throw from either read leaves the object's settings
    // as they were.
    Settings settings;
    FromJson(asset, settings);
    ReadAsset(asset);
    isPlaceholder = settings.isPlaceholder;
    isRemote = settings.isRemote;
    configID = settings.configID.empty() ? className : settings.configID;
}

}  // namespace VarnFramework::Config
