// Where the game hears of links that carry a player's origin. Each service hands the origin it
// read to DeeplinkCallback, on the main thread.
//
// PlatformDeepLinksService stands for the dynamic-link SDK a phone build would use: it takes the
// links the platform opened the game with (on a desktop the varn:// address on the command line,
// which the desktop entry passes; the web build hands over its page's query) and reports every
// one, also one without an origin (then with an empty origin).
//
// InstallReferrerDeepLinksService stands for the deferred install link an app store delivers
// after installation: the store leaves a referrer text ("utm_source=ad&origin=summer") in
// install_referrer.txt in the data folder. It is read on the first start only (while no install
// origin is stored), and used only when it names an origin.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/callback_list.h"

namespace VarnFramework::DeepLinks {

class IDeepLinksService {
  public:
    virtual ~IDeepLinksService() = default;
    virtual void Initialize() = 0;

    CallbackList<std::string> DeeplinkCallback;
};

class PlatformDeepLinksService final : public IDeepLinksService {
  public:
    explicit PlatformDeepLinksService(std::vector<std::string> links) : links(std::move(links)) {}
    // Reports each link given at construction.
    void Initialize() override;
    // A link that reaches the game while it runs.
    void Receive(const std::string& link);

  private:
    std::vector<std::string> links;
};

class InstallReferrerDeepLinksService final : public IDeepLinksService {
  public:
    // The longest referrer text read; a longer file is refused with an error line.
    static constexpr std::uintmax_t MAX_REFERRER_SIZE = 4096;

    InstallReferrerDeepLinksService(std::filesystem::path file, bool firstStart)
        : file(std::move(file)), firstStart(firstStart) {}
    void Initialize() override;

  private:
    std::filesystem::path file;
    bool firstStart;
};

}  // namespace VarnFramework::DeepLinks
