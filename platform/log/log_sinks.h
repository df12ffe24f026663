// Where the game's log lines go: stderr, a log file, or several sinks at once.
//
// core/log.h owns the single current sink; these build sinks to install there with SetLogSink.
// Every sink here may be called from any thread: a line is written whole, never interleaved.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

namespace platform {

// "debug: ...", "warning: [Area] text", "error: ..."; plain lines carry no prefix.
std::string FormatLogLine(LogLevel level, std::string_view message);

// Writes each line but the debug ones to stderr.
LogSink StderrLogSink();

// Appends each line, stamped with the UTC time, to the file at `path` and flushes it, so a crash
// loses no line. Creates the file's folder when missing. Gives an empty sink, after logging an
// error that names the path and the reason, when the file cannot be opened.
LogSink FileLogSink(const std::filesystem::path& path);

// Passes each line to every sink in order; empty sinks are skipped.
LogSink FanOutLogSink(std::vector<LogSink> sinks);

}  // namespace platform
