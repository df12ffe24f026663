/*
 * Opens an address by starting a helper program with it and returns without waiting, so true means
 * only that the program started. A watcher thread for each child waits for its end and logs a
 * failure; finished watchers are cleared out at the next successful start.
 */
#include "platform/device/system_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "core/log.h"
#include "platform/log/printable.h"

extern char** environ;

namespace platform {

bool SystemUrlOpener::Open(std::string_view url) {
    const std::string address(url);
    if (!IsOpenableUrl(address)) {
        LogError("[Device] Refused to open '" + Printable(address) +
                 "': only http, https and market addresses are opened.");
        return false;
    }
    std::string program = program_;
    // The address is one argument of its own and passes through no shell.
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    // Looks the program up in PATH and returns the error number itself, which is why strerror gets
    // the result and not errno.
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) {
        LogError("[Device] Cannot start '" + program_ + "' to open '" + address +
                 "': " + std::strerror(failure) + ".");
        return false;
    }
    // Erasing a watcher joins its thread; the flag is set as the thread's last step, so that join
    // hardly waits.
    std::erase_if(watchers_, [](const Watcher& watcher) { return watcher.done->load(); });
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([child, address, program = program_, done] {
        int status = 0;
        // A signal can interrupt the wait, which then starts again. Waiting also keeps the ended
        // child from staying behind as a zombie.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            *done = true;
            return;
        }
        const std::string how = WIFEXITED(status)
                                    ? "exit status " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status));
        LogError("[Device] '" + program + "' could not open '" + address + "' (" + how + ").");
        *done = true;
    });
    watchers_.push_back({std::move(thread), std::move(done)});
    return true;
}

IUrlOpener& PlatformUrlOpener() {
    static SystemUrlOpener opener;
    return opener;
}

}  // namespace platform
