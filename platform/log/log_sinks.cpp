/*
 * Builds sinks, each a callable that formats a line and writes it, or forwards it to other sinks.
 * FormatLogLine gives the stderr and file sinks the same text, and the file sink puts a UTC stamp
 * in front. Both write under a mutex, so lines from different threads stay whole.
 */
#include "platform/log/log_sinks.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// "2026-12-23 07:30:05Z", the moment of writing.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%SZ", &utc);
    return text;
}

// One open log file shared by every copy of its sink.
class LogFile {
  public:
    explicit LogFile(std::FILE* file) : file_(file) {}
    ~LogFile() { std::fclose(file_); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Write(LogLevel level, std::string_view message) {
        // The line is built before the lock is taken, so threads wait only for the write and the
        // flush.
        const std::string line = UtcStamp() + ' ' + FormatLogLine(level, message) + '\n';
        const std::lock_guard lock(mutex_);
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    }

  private:
    std::mutex mutex_;
    std::FILE* file_;
};

}  // namespace

std::string FormatLogLine(LogLevel level, std::string_view message) {
    if (level == LogLevel::Plain)
        return std::string(message);
    std::string line(LogLevelName(level));
    line += ": ";
    line += message;
    return line;
}

LogSink StderrLogSink() {
    return [](LogLevel level, std::string_view message) {
        if (level == LogLevel::Debug)
            return;
        // Static, so separate sinks from StderrLogSink share one mutex and cannot mix their lines.
        static std::mutex mutex;
        const std::string line = FormatLogLine(level, message) + '\n';
        const std::lock_guard lock(mutex);
        std::fwrite(line.data(), 1, line.size(), stderr);
    };
}

LogSink FileLogSink(const std::filesystem::path& path) {
    std::error_code error;
    // The error code is not read: if the folder is still missing, fopen fails below and that
    // failure is logged.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        LogError("[Log] Cannot open the log file '" + path.string() + "': " + std::strerror(errno) +
                 ".");
        return {};
    }
    // The file is closed when the last copy of the sink is destroyed.
    auto logFile = std::make_shared<LogFile>(file);
    return [logFile](LogLevel level, std::string_view message) { logFile->Write(level, message); };
}

LogSink FanOutLogSink(std::vector<LogSink> sinks) {
    // FileLogSink returns an empty sink on failure, so its result can be passed here without a
    // check.
    std::erase_if(sinks, [](const LogSink& sink) { return !sink; });
    return [sinks = std::move(sinks)](LogLevel level, std::string_view message) {
        for (const LogSink& sink : sinks)
            sink(level, message);
    };
}

}  // namespace platform
