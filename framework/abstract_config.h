// Configuration assets: the tunable data of a feature (pack catalogue, skins, advert placements,
// rewards, ...), one class per kind, shipped as JSON files under content/config/ and made
// injectable by their own class (see config_model.h).
//
// A configuration class derives from Config<Self> and declares its fields with the visitor of
// core/json_fields.h:
//     class RaterConfig : public Config<RaterConfig> {
//       public:
//         template <class V> void Fields(V& v) { v("minLevel", minLevel); }
//         int minLevel = 5;
//     };
// The asset file gives the fields and the three settings every asset has: "isPlaceholder" (another
// asset of the class may replace it), "isRemote" (remote values may override it) and "configID"
// (its key in the remote configuration; its class name when empty).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/json_fields.h"
#include "framework/callback_list.h"

namespace VarnFramework::Config {

class AbstractConfig {
  public:
    AbstractConfig() = default;
    AbstractConfig(const AbstractConfig&) = delete;
    AbstractConfig& operator=(const AbstractConfig&) = delete;
    virtual ~AbstractConfig() = default;

    bool IsPlaceholder() const { return isPlaceholder; }
    bool IsRemote() const { return isRemote; }
    const std::string& ConfigID() const { return configID; }

    // Overwrites the fields that `json` names, logs "[Config] Json applied to config: {id}." and
    // calls OnChanged. Empty text does nothing. Text that is not a JSON object of the asset's
    // fields with their types throws std::invalid_argument saying what is wrong, and nothing
    // changes.
    void ApplyJson(std::string_view json);

    // Reads an asset file's object: the settings, then the fields. Throws JsonFieldError naming
    // the member at fault. An empty configID becomes `className`.
    void Load(const nlohmann::ordered_json& asset, const std::string& className);

    CallbackList<AbstractConfig&> OnChanged;

  protected:
    // Reads an asset file's members (the settings aside); by default its fields. An asset whose
    // data lives in a file of its own reads that file here, so a remote value can never name one.
    // Throws JsonFieldError naming the member at fault.
    virtual void ReadAsset(const nlohmann::ordered_json& asset) { ReadFields(asset); }

    // Checks `fields` against a fresh record of the class, then reads them into this one, so a
    // wrong member throws (JsonFieldError) before anything has changed.
    virtual void ReadFields(const nlohmann::ordered_json& fields) = 0;

  private:
    bool isPlaceholder = false;
    bool isRemote = false;
    std::string configID;
};

template <class Self>
class Config : public AbstractConfig {
  protected:
    void ReadFields(const nlohmann::ordered_json& fields) override {
        Self scratch;
        FieldsOf check{&scratch};
        FromJson(fields, check);
        FieldsOf apply{static_cast<Self*>(this)};
        FromJson(fields, apply);
    }

  private:
    // Assets are not copyable (they carry their callbacks), so the reader sees their fields
    // through this handle.
    struct FieldsOf {
        Self* config;
        template <class V>
        void Fields(V& v) {
            config->Fields(v);
        }
    };
};

}  // namespace VarnFramework::Config
