// EconomyConfig: the skin catalogue, a configuration asset (content/config/economy_config.json).
// Its order is the order of the marketplace's skin buttons; each id names a colour scheme of
// content/skins/ and `image` the picture the marketplace shows for it.
#pragma once

#include <string>
#include <vector>

#include "framework/abstract_config.h"

namespace VarnFramework::Economy {

struct SkinShopItem {
    std::string id;
    std::string image;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("image", image);
    }
};

class EconomyConfig final : public Config::Config<EconomyConfig> {
  public:
    std::vector<SkinShopItem> skinItems;

    const std::vector<SkinShopItem>& SkinItems() const { return skinItems; }
    // The first item with that id; null when the catalogue has none.
    const SkinShopItem* GetSkinItem(const std::string& id) const;

    template <class V>
    void Fields(V& v) {
        v("skinItems", skinItems);
    }
};

}  // namespace VarnFramework::Economy
