/*
 * Records log lines in memory by making itself the current sink, with one mutex guarding lines_
 * between the threads that log and the test that reads.
 */
#include "platform/log/log_capture.h"

#include <algorithm>

namespace platform {

LogCapture::LogCapture() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    SetLogSink(std::move(previous_));
}

std::vector<LogLine> LogCapture::Lines() const {
    // The copy is made under the lock, so later log lines cannot change what the caller is
    // reading.
    const std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const LogLine& line) {
        return line.level == level && line.message.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace platform
