/*
 * Judges an address by its characters and its scheme alone, without looking anything up.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/net/http_client.h"

namespace platform {

bool IsWebAddress(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    std::string scheme(url.substr(0, url.find("://")));
    if (scheme.size() == url.size())
        return false;
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

}  // namespace platform
