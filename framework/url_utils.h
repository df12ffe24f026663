// Addresses: reading a value from a query string, building the store address of an app, opening
// an address with the store's web page standing in where the platform has no store, and the
// button that opens a link.
//
// URLUtils::GetQueryValue never fails outward: a missing variable gives "" and the error line
// "[Utils.Parse] An error has occured: " followed by what went wrong.
#pragma once

#include <string>
#include <string_view>

#include "framework/varn_button.h"
#include "platform/device/url_opener.h"

namespace VarnFramework::Utils {

struct URLUtils {
    // The value after the first `variable`= in `data`, up to the next "&" or "?", trimmed; the
    // search matches the end of a longer name too ("ab=1" has b = 1).
    static std::string GetQueryValue(std::string_view data, std::string_view variable);
};

struct StoreURL {
    static constexpr std::string_view MARKET_PREFIX = "market://details?id=";
    // The store's web page for the same app, where no store app can take a market: address.
    static constexpr std::string_view WEB_PREFIX = "https://play.google.com/store/apps/details?id=";

    // "market://details?id=" followed by `bundleID`.
    static std::string GetStoreURL(std::string_view bundleID);
    // A market: address as the store's web page for the same id; any other address unchanged.
    static std::string WebFallback(std::string_view url);
};

// Opens addresses through `opener`; a market: address goes to the store's web page instead where
// the platform has no store (a desktop, the web), with a line saying so, so a store link never
// silently does nothing. Borrows the opener for its life.
class StoreAwareUrlOpener final : public platform::IUrlOpener {
  public:
    StoreAwareUrlOpener(platform::IUrlOpener& opener, bool hasStore)
        : opener(opener), hasStore(hasStore) {}
    bool Open(std::string_view url) override;

  private:
    platform::IUrlOpener& opener;
    bool hasStore;
};

// The opener the game's links use: the desktop's browser behind the store fallback (there is no
// store app on a desktop). Replaceable for tests; the replacement must outlive its use.
platform::IUrlOpener& GameUrlOpener();
void SetGameUrlOpener(platform::IUrlOpener* opener);

// A button that opens `url` on a click (nothing when it is empty). Its mediator logs the click
// for analytics.
class UrlButton : public VarnButton {
  public:
    std::string url;

    const std::string& Url() const { return url; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OpenLink();

    ScopedConnection linkConnection;  // while enabled
};

}  // namespace VarnFramework::Utils
