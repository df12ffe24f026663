/*
 * Loads the colour schemes from the skins folder, then applies overrides to a copy that replaces
 * the live schemes only if all of them fit.
 */
#include "economy/color_config_container.h"

#include <stdexcept>

#include "core/content_folder.h"

namespace VarnFramework::Economy {

void ColorConfigContainer::ReadAsset(const nlohmann::ordered_json& asset) {
    try {
        // The schemes must be loaded first, because ReadFields starts from the current ones.
        static_cast<::ColorConfigContainer&>(*this) =
            ReadColorConfigContainer(ContentFolder() / "skins");
    } catch (const std::runtime_error& error) {
        throw JsonFieldError("skins", error.what());
    }
    ReadFields(asset);
}

void ColorConfigContainer::ReadFields(const nlohmann::ordered_json& fields) {
    ::ColorConfigContainer changed = *this;
    try {
        ApplyColorConfigOverride(fields, changed);
    } catch (const std::runtime_error& error) {
        throw JsonFieldError("", error.what());
    }
    static_cast<::ColorConfigContainer&>(*this) = std::move(changed);
}

}  // namespace VarnFramework::Economy
