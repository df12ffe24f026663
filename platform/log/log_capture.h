// Captures the game's log lines for the length of a test, so the test can check what was said.
//
// Installs itself as the current sink when made and puts the previous sink back when destroyed;
// captures from every thread. Make at most one at a time, on the test's own thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

namespace platform {

struct LogLine {
    LogLevel level;
    std::string message;
};

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Whether some line of this level contains `fragment`.
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    LogSink previous_;
};

}  // namespace platform
