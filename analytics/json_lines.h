// The event files' shape: one JSON object per line, each line written whole. An append is one
// write of the complete line, so a kill can leave at most one partial last line; a reader skips
// it, and the next append starts on a fresh line rather than glue itself to the partial one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/clock.h"

namespace VarnFramework::Analytics {

// Appends `line` and its newline in one write, creating the file. False, with `fault` saying
// why, when the line could not be written whole.
bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& fault);

// The file's lines that end in a newline, without it; none when the file cannot be read.
std::vector<std::string> ReadWholeLines(const std::filesystem::path& file);

// Replaces the file with these lines at once (through a companion file renamed over it), so a
// kill leaves either the old file or the new one. False, with `fault`, when it could not.
bool ReplaceLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                  std::string& fault);

// UTC, to the millisecond: "2026-12-23T08:00:00.000Z".
std::string EventTime(platform::WallTime time);

}  // namespace VarnFramework::Analytics
