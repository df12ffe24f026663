// JSON saves and the other records read through core/json_fields.h: a stored text is refused
// (JsonTextError, JsonFieldError) or read into a record that writes back to a text reading the
// same, for every kind of record the game stores.
#include "analytics/engine_analytics_service.h"
#include "core/baked_level_config.h"
#include "core/json_fields.h"
#include "core/json_text.h"
#include "economy/economy_save.h"
#include "framework/app_settings.h"
#include "fuzz/fuzz_support.h"
#include "progression/level_pack_data.h"
#include "progression/level_packs_save.h"

namespace {

template <class Record>
void ReadBack(const nlohmann::ordered_json& json) {
    Record record;
    try {
        FromJson(json, record);
    } catch (const JsonFieldError&) {
        return;
    }
    const std::string written = ToJson(record).dump();
    Record again;
    FromJson(ParseJsonText(written), again);
    if (ToJson(again).dump() != written)
        FuzzFinding("a stored record does not read back as it was written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::ordered_json json;
    try {
        json = ParseJsonText(FuzzText(data, size));
    } catch (const JsonTextError&) {
        return 0;
    }
    ReadBack<VarnFramework::Analytics::EngineUserProperties>(json);
    ReadBack<VarnFramework::Config::AppSettings>(json);
    ReadBack<BakedLevelConfig>(json);
    ReadBack<LevelPackColor>(json);
    ReadBack<LevelPacksSave>(json);
    ReadBack<LevelPackSaveData>(json);
    ReadBack<VarnFramework::Economy::EconomySave>(json);
    return 0;
}
