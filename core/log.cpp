/*
 * Sends every log call through one replaceable sink, which is stderr until SetLogSink installs
 * another. The four logging functions differ only in the level they pass to Emit.
 */
#include "core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
    if (level == LogLevel::Debug)
        return;
    // Shared by all callers, so stderr lines from several threads do not mix.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogSink& CurrentSink() {
    // Made on first use, so logging already works while other globals are being constructed.
    static LogSink sink = WriteToStderr;
    return sink;
}

void Emit(LogLevel level, std::string_view message) {
    CurrentSink()(level, message);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    // Calling an empty std::function would throw at the next log line.
    if (!sink)
        sink = WriteToStderr;
    return std::exchange(CurrentSink(), std::move(sink));
}

void LogDebug(std::string_view message) {
    Emit(LogLevel::Debug, message);
}
void Log(std::string_view message) {
    Emit(LogLevel::Plain, message);
}
void LogWarning(std::string_view message) {
    Emit(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    Emit(LogLevel::Error, message);
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Plain:
            return "plain";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "plain";
}
