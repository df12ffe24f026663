/*
 * Judges an address by a chain of refusals, each relying on the one before: forbidden bytes, the
 * "://" shape, the scheme in lower case, then the first character after the slashes.
 */
#include "platform/device/url_opener.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

std::string LowerScheme(std::string_view url) {
    std::string scheme(url.substr(0, url.find(':')));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    // Taking each byte as unsigned keeps UTF-8 bytes (0x80 and up) from comparing as negative and
    // being refused as controls.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || url.substr(colon + 1, 2) != "//")
        return false;
    const std::string scheme = LowerScheme(url);
    if (scheme != "http" && scheme != "https" && scheme != "market")
        return false;
    // Something must follow "//": a host for the web, "details?id=…" for the store.
    const std::string_view rest = url.substr(colon + 3);
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace platform
