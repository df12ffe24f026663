#include "framework/url_utils.h"

#include <memory>
#include <stdexcept>

#include "core/log.h"

namespace VarnFramework::Utils {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string_view QueryValue(std::string_view data, std::string_view variable) {
    const std::string key = std::string(variable) + "=";
    const std::size_t at = data.find(key);
    if (variable.empty() || at == std::string_view::npos)
        throw std::out_of_range("'" + key + "' does not occur in '" + std::string(data) + "'");
    std::string_view piece = data.substr(at + key.size());
    piece = piece.substr(0, piece.find(key));
    piece = piece.substr(0, piece.find('&'));
    piece = piece.substr(0, piece.find('?'));
    return Trim(piece);
}

platform::IUrlOpener* replacement = nullptr;

}  // namespace

std::string URLUtils::GetQueryValue(std::string_view data, std::string_view variable) {
    try {
        return std::string(QueryValue(data, variable));
    } catch (const std::exception& error) {
        LogError(std::string("[Utils.Parse] An error has occured: ") + error.what());
        return "";
    }
}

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
    static StoreAwareUrlOpener desktop(platform::PlatformUrlOpener(), false);
    return desktop;
}

void SetGameUrlOpener(platform::IUrlOpener* opener) {
    replacement = opener;
}

void UrlButton::OnEnable() {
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
