// Remote values for the skins' colour schemes, applied as the configuration asset applies them:
// refused with a std::runtime_error, or giving schemes the board can draw (a name and a colour
// each) whose written form reads back to the same schemes.
#include <stdexcept>

#include "board/color_config.h"
#include "core/json_text.h"
#include "fuzz/fuzz_support.h"

namespace {

ColorConfigContainer Shipped() {
    ColorConfig one;
    one.name = "default";
    one.tileDedicatedColors = {ParseColor("#FF330A"), ParseColor("#33AAFF")};
    one.tileForegroundColor = ParseColor("#2B3143");
    one.backgroundColor = ParseColor("#1C1F2B");
    one.backgroundSprite = {platform::BackgroundPattern::Dots, ParseColor("#FFFFFF0C")};
    one.particles.push_back({});
    return {{one}};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ColorConfigContainer schemes = Shipped();
    try {
        ApplyColorConfigOverride(ParseJsonText(FuzzText(data, size)), schemes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const ColorConfig& scheme : schemes.colorConfigs) {
        if (scheme.name.empty() || scheme.tileDedicatedColors.empty())
            FuzzFinding("an applied value left a scheme without a name or a colour");
    }
    ColorConfigContainer readBack;
    try {
        ApplyColorConfigOverride(WriteColorConfigContainer(schemes), readBack);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        FuzzFinding("written schemes cannot be read back");
    }
    if (!(readBack == schemes))
        FuzzFinding("written schemes read back different");
    return 0;
}
