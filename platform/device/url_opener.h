// Opens a web or store address in the desktop's browser or store, for the rating prompt and the
// promotion banners.
//
// Only http, https and market addresses are opened: an address from remote configuration may be
// hostile, so anything else (file:, javascript:, an argument-like "-x", control characters or
// spaces) is refused with an error naming it. The address is handed to the opener program as
// one argument, never through a shell.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

bool IsOpenableUrl(std::string_view url);

class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    // Gives false, after logging why, when the address was refused or no opener could start.
    virtual bool Open(std::string_view url) = 0;
};

// Starts `program` (xdg-open unless told otherwise) with the address and returns at once. A
// watcher thread reports an opener that fails; the destructor waits for the openers still running.
class SystemUrlOpener final : public IUrlOpener {
  public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemUrlOpener() override = default;
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

    bool Open(std::string_view url) override;

  private:
    struct Watcher {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::string program_;
    std::vector<Watcher> watchers_;
};

}  // namespace platform
