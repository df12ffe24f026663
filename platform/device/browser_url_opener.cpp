// The web build's opener: a new browser tab, so the game's own tab keeps its place. A store
// address has already become its web page (framework/url_utils.h) by the time it gets here.
#include <emscripten.h>

#include <string>

#include "core/log.h"
#include "platform/device/url_opener.h"
#include "platform/log/printable.h"

namespace platform {
namespace {

// noopener: the opened page gets no handle on the game's tab. (JavaScript: not for clang-format.)
// clang-format off
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

class BrowserUrlOpener final : public IUrlOpener {
  public:
    bool Open(std::string_view url) override {
        const std::string address(url);
        if (!IsOpenableUrl(address)) {
            LogError("[Device] Refused to open '" + Printable(address) +
                     "': only http, https and market addresses are opened.");
            return false;
        }
        // With "noopener" the browser answers null even when the tab opened; a blocked pop-up
        // cannot be told apart, so the line only says what was asked.
        OpenInNewTab(address.c_str());
        Log("[Device] Opened '" + address + "' in a new tab.");
        return true;
    }
};

}  // namespace

IUrlOpener& PlatformUrlOpener() {
    static BrowserUrlOpener opener;
    return opener;
}

}  // namespace platform
