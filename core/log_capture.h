// LogCapture: for tests, collects every log line while it lives and restores the previous sink.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/log.h"

class LogCapture {
  public:
    LogCapture()
        : previous_(SetLogSink([this](LogLevel level, std::string_view message) {
              lines.emplace_back(level, std::string(message));
          })) {}
    ~LogCapture() { SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<LogLevel, std::string>> lines;

  private:
    LogSink previous_;
};
