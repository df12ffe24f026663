// What the promotion remembers ("CrossPromo.Save"): the games the player clicked, which are never
// promoted again, and the day of the year (1 to 366; 0 before the first) the promotion window
// was last shown. Stored as {"clickedGameNames":[...],"showDay":N}.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace VarnFramework::CrossPromo {

struct CrossPromoSave {
    std::vector<std::string> clickedGameNames;
    int showDay = 0;

    void SetClicked(const std::string& gameName) {
        if (!IsClicked(gameName))
            clickedGameNames.push_back(gameName);
    }
    // Exact, case-sensitive.
    bool IsClicked(const std::string& gameName) const {
        return std::find(clickedGameNames.begin(), clickedGameNames.end(), gameName) !=
               clickedGameNames.end();
    }

    template <class V>
    void Fields(V& v) {
        v("clickedGameNames", clickedGameNames);
        v("showDay", showDay);
    }
};

}  // namespace VarnFramework::CrossPromo
