// Test helper: captures log lines as "level: message" for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "core/log.h"

struct LogCapture {
    LogCapture() {
        previous = SetLogSink([this](LogLevel level, std::string_view message) {
            lines.push_back(std::string(LogLevelName(level)) + ": " + std::string(message));
        });
    }
    ~LogCapture() { SetLogSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    LogSink previous;
};
