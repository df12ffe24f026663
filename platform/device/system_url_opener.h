// The desktop's opener of web and store addresses: xdg-open (or another program) started with
// the address as its one argument, never through a shell. Only addresses IsOpenableUrl accepts.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/device/url_opener.h"

namespace platform {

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
