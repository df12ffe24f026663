/*
 * Builds store addresses and routes links to an opener. A click on an enabled UrlButton asks
 * GameUrlOpener for the current opener, which is the replacement if one is set and otherwise a
 * desktop opener that turns market: addresses into web ones before passing them on.
 */
#include "framework/url_utils.h"

#include <memory>

#include "core/log.h"

namespace VarnFramework::Utils {
namespace {

// Not owned; null selects the desktop opener.
platform::IUrlOpener* replacement = nullptr;

}  // namespace

std::string StoreURL::GetStoreURL(std::string_view bundleID) {
    return std::string(MARKET_PREFIX) + std::string(bundleID);
}

std::string StoreURL::WebFallback(std::string_view url) {
    if (!url.starts_with(MARKET_PREFIX))
        return std::string(url);
    return std::string(WEB_PREFIX) + std::string(url.substr(MARKET_PREFIX.size()));
}

bool StoreAwareUrlOpener::Open(std::string_view url) {
    if (hasStore || !url.starts_with("market:"))
        return opener.Open(url);
    const std::string web = StoreURL::WebFallback(url);
    Log("[Utils] No store on this platform: opening " + web + " for " + std::string(url) + ".");
    return opener.Open(web);
}

platform::IUrlOpener& GameUrlOpener() {
    if (replacement)
        return *replacement;
    // Built on the first call that finds no replacement, then kept; false means no store, so
    // market: links take the web route.
    static StoreAwareUrlOpener desktop(platform::PlatformUrlOpener(), false);
    return desktop;
}

void SetGameUrlOpener(platform::IUrlOpener* opener) {
    replacement = opener;
}

void UrlButton::OnEnable() {
    // Connected only while enabled, so a disabled button's clicks open nothing.
    linkConnection = OnClick.Connect<&UrlButton::OpenLink>(this);
}

void UrlButton::OnDisable() {
    linkConnection.Disconnect();
}

void UrlButton::OpenLink() {
    if (!url.empty())
        GameUrlOpener().Open(url);
}

}  // namespace VarnFramework::Utils
