// ColorConfigContainer: the skins' colour schemes as the game's configuration asset
// (content/config/color_config_container.json). The schemes themselves are the files of the
// content folder's skins/ folder (their format is in board/color_config.h); the asset file only
// sets the asset's settings, so no asset or remote value can name a file.
//
// There is one copy of the schemes in the running game: this asset, which the economy module
// hands to the board through the bridge (VarnApi::colorConfigContainer), so a remote value applied
// here colours the next board. A remote value takes the override form of board/color_config.h:
//     {"colorConfigs": [{"name": "ocean", "tileForegroundColor": "#20405E"}]}
// A value that does not fit (a bad colour, an unknown pattern, a new scheme missing a member)
// changes nothing: the error names the member, and the shipped schemes stay.
#pragma once

#include "board/color_config.h"
#include "framework/abstract_config.h"

namespace VarnFramework::Economy {

class ColorConfigContainer final : public Config::AbstractConfig, public ::ColorConfigContainer {
  protected:
    // Reads content/skins/; throws JsonFieldError naming the scheme file at fault.
    void ReadAsset(const nlohmann::ordered_json& asset) override;
    void ReadFields(const nlohmann::ordered_json& fields) override;
};

}  // namespace VarnFramework::Economy
