/*
 * Turns a link into the screen it asks for by cutting out its first word and comparing it in lower
 * case.
 */
#include "engagement/deep_link_destination.h"

#include <cctype>

namespace VarnFramework::DeepLinks {

DeepLinkDestination GetDeepLinkDestination(std::string_view link) {
    // After the scheme and the slashes that may follow it, up to the query.
    const std::size_t colon = link.find(':');
    std::string_view rest = colon == std::string_view::npos ? link : link.substr(colon + 1);
    // With nothing but slashes the search finds no position, and the minimum turns that into an
    // empty rest.
    rest = rest.substr(std::min(rest.size(), rest.find_first_not_of('/')));
    rest = rest.substr(0, rest.find_first_of("/?#&"));
    std::string word;
    for (char c : rest)
        word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // An empty word and "open" keep these values: known, with no tab.
    DeepLinkDestination destination{.known = true, .tab = std::nullopt, .word = word};
    if (word == "play")
        destination.tab = Tabs::TabType::Gameplay;
    else if (word == "packs")
        destination.tab = Tabs::TabType::LevelPacks;
    else if (word == "shop")
        destination.tab = Tabs::TabType::Marketplace;
    else if (!word.empty() && word != "open")
        destination.known = false;
    return destination;
}

}  // namespace VarnFramework::DeepLinks
