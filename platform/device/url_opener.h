// Opens a web or store address in the player's browser or store, for the rating prompt and the
// promotion banners.
//
// Only http, https and market addresses are opened: an address from remote configuration may be
// hostile, so anything else (file:, javascript:, an argument-like "-x", control characters or
// spaces) is refused with an error naming it.
#pragma once

#include <string_view>

namespace platform {

bool IsOpenableUrl(std::string_view url);

class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    // Gives false, after logging why, when the address was refused or no opener could start.
    virtual bool Open(std::string_view url) = 0;
};

// The platform's own opener for the game's links: the desktop's browser or store through
// xdg-open (system_url_opener.h), a new tab in a web build (browser_url_opener.cpp).
IUrlOpener& PlatformUrlOpener();

}  // namespace platform
