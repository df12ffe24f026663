// What a varn:// link opens besides the game itself: the screen its first word names.
//     varn://open?origin=summer     the game as it would start anyway
//     varn://play, varn://packs, varn://shop
//                                   the gameplay, level packs or marketplace screen
// Case does not matter ("VARN://Packs"). A word the game does not know opens nothing of its own
// (the caller says so in its log).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/tab_signals.h"

namespace VarnFramework::DeepLinks {

struct DeepLinkDestination {
    bool known = true;                 // false: a word the game does not know
    std::optional<Tabs::TabType> tab;  // none: the screen the game starts on
    std::string word;                  // the link's first word, lower case
};

DeepLinkDestination GetDeepLinkDestination(std::string_view link);

}  // namespace VarnFramework::DeepLinks
