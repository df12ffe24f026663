// The game's log: plain, warning and error lines, each beginning with its area in square
// brackets ("[Config] Remote configs fetched."). Everything logs through here, the board code
// included, so that it needs nothing but the standard library. Debug lines are the engine's
// diagnostics (what a headless run would have played, for example): they go to the log file and
// to captures, not to stderr.
//
// Lines go to one sink, stderr by default. The engine installs its own fan-out (stderr, a log
// file, a capturing sink in tests) with SetLogSink. Not thread-safe to swap the sink while other
// threads log; logging itself may happen from any thread once the sink is set.
#pragma once

#include <functional>
#include <string_view>

enum class LogLevel { Debug, Plain, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink and returns the previous one; an empty sink restores the stderr default.
LogSink SetLogSink(LogSink sink);

void LogDebug(std::string_view message);
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// "debug", "plain", "warning" or "error".
std::string_view LogLevelName(LogLevel level);
