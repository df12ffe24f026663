// For tests: captures the game's log lines for the length of a test, so the test can check what
// was said.
//
// Installs itself as the current sink when made and puts the previous sink back when destroyed;
// captures from every thread. Make at most one at a time, on the test's own thread.
#pragma once

#include <algorithm>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

struct LogLine {
    LogLevel level;
    std::string message;

    friend bool operator==(const LogLine&, const LogLine&) = default;
    friend std::ostream& operator<<(std::ostream& out, const LogLine& line) {
        return out << LogLevelName(line.level) << ": " << line.message;
    }
};

class LogCapture {
  public:
    LogCapture()
        : previous_(SetLogSink([this](LogLevel level, std::string_view message) {
              const std::lock_guard lock(mutex_);
              lines_.push_back({level, std::string(message)});
          })) {}
    ~LogCapture() { SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    // Whether some line of this level contains `fragment`.
    bool Contains(LogLevel level, std::string_view fragment) const {
        const std::lock_guard lock(mutex_);
        return std::ranges::any_of(lines_, [&](const LogLine& line) {
            return line.level == level && line.message.find(fragment) != std::string::npos;
        });
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    LogSink previous_;
};
