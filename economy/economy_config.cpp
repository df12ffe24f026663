/*
 * Searches the skin catalogue from front to back for an id.
 */
#include "economy/economy_config.h"

#include <algorithm>

namespace VarnFramework::Economy {

const SkinShopItem* EconomyConfig::GetSkinItem(const std::string& id) const {
    const auto found = std::find_if(skinItems.begin(), skinItems.end(),
                                    [&](const SkinShopItem& item) { return item.id == id; });
    // The pointer leads into skinItems itself, so it holds only until that vector is changed.
    return found == skinItems.end() ? nullptr : &*found;
}

}  // namespace VarnFramework::Economy
