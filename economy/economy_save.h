// EconomySave: the player's hint balance and skins, stored as the JSON save "Economy.Save":
//     {"hints":1,"skinItems":[],"activeSkin":"default"}
// Plain record owned by the EconomyModel.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "economy/skin_id.h"

namespace VarnFramework::Economy {

struct EconomySave {
    int hints = 0;
    // Skins recorded as unlocked (every skin of the catalogue is unlocked anyway).
    std::vector<std::string> skinItems;
    std::string activeSkin = SkinID::DEFAULT;

    bool IsSkinUnlocked(const std::string& id) const {
        return std::find(skinItems.begin(), skinItems.end(), id) != skinItems.end();
    }
    // False, changing nothing, when the id is recorded already.
    bool UnlockSkin(const std::string& id) {
        if (IsSkinUnlocked(id))
            return false;
        skinItems.push_back(id);
        return true;
    }

    template <class V>
    void Fields(V& v) {
        v("hints", hints);
        v("skinItems", skinItems);
        v("activeSkin", activeSkin);
    }
};

}  // namespace VarnFramework::Economy
