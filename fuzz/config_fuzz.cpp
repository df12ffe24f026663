// Configuration assets and remote values: an asset object is loaded or refused with
// JsonFieldError, a remote value text applied or refused with std::invalid_argument, and a
// refused value leaves the asset as it was.
#include <stdexcept>

#include "core/json_text.h"
#include "framework/abstract_config.h"
#include "fuzz/fuzz_support.h"
#include "screens/audio_clips_config.h"

namespace {

enum class Mode : int32_t { Off, On };

struct Part {
    int count = 0;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("label", label);
    }
};

// A configuration class with a member of every kind an asset may hold.
class EveryKindConfig : public VarnFramework::Config::Config<EveryKindConfig> {
  public:
    bool on = false;
    int32_t number = 0;
    int16_t small = 0;
    float ratio = 0;
    std::string text;
    Mode mode = Mode::Off;
    std::vector<int> numbers;
    std::vector<Part> parts;
    Part single;

    template <class V>
    void Fields(V& v) {
        v("on", on);
        v("number", number);
        v("small", small);
        v("ratio", ratio);
        v("text", text);
        v("mode", mode);
        v("numbers", numbers);
        v("parts", parts);
        v("single", single);
    }
};

template <class Config>
void Exercise(std::string_view text, const nlohmann::ordered_json* asset) {
    Config config;
    if (asset) {
        try {
            config.Load(*asset, "Fuzz");
        } catch (const JsonFieldError&) {
        }
    }
    const std::string before = ToJson(config).dump();
    try {
        config.ApplyJson(text);
    } catch (const std::invalid_argument&) {
        if (ToJson(config).dump() != before)
            FuzzFinding("a refused remote value changed the asset");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    std::optional<nlohmann::ordered_json> asset;
    try {
        asset = ParseJsonText(text);
    } catch (const JsonTextError&) {
    }
    Exercise<EveryKindConfig>(text, asset ? &*asset : nullptr);
    Exercise<VarnFramework::Audio::AudioClipsConfig>(text, asset ? &*asset : nullptr);
    return 0;
}
