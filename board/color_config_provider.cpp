/*
 * Settles the scheme for a scene once, in Awake, and serves that stored copy to the views, which
 * reach it through the scene lookup.
 */
#include "board/color_config_provider.h"

#include <algorithm>
#include <stdexcept>

#include "board/varn_api.h"
#include "generation/random_source.h"
#include "platform/scene/scene_manager.h"

const ColorConfig& ColorConfigProvider::GetColorConfig(const platform::SceneManager& scenes) {
    const auto* provider = scenes.FindObjectOfType<ColorConfigProvider>();
    if (!provider)
        throw std::logic_error("[Board] The scene has no ColorConfigProvider");
    return provider->GetColorConfig();
}

void ColorConfigProvider::Awake() {
    // An empty bridge container is passed over, so the choice falls back on the constructor's
    // schemes, which must hold at least one for the index below to be valid.
    if (VarnApi::colorConfigContainer && !VarnApi::colorConfigContainer->colorConfigs.empty())
        colorConfigContainer = VarnApi::colorConfigContainer;
    const auto& configs = colorConfigContainer->colorConfigs;
    const auto named = std::find_if(configs.begin(), configs.end(), [](const ColorConfig& c) {
        return c.name == VarnApi::currentSkin;
    });
    index = named != configs.end() ? static_cast<int>(named - configs.begin())
                                   : RandomInt(0, static_cast<int>(configs.size()));
    chosen = configs[static_cast<size_t>(index)];
}
