#include "analytics/json_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

namespace VarnFramework::Analytics {

namespace {

// Writes every byte of `bytes`; false, with `fault`, when the system refused part of them.
bool WriteAll(int fd, std::string_view bytes, std::string& fault) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fault = written < 0 ? std::strerror(errno) : "nothing was written";
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Whether the file's last byte is something other than a newline: a line left partial.
bool EndsPartway(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || status.st_size == 0)
        return false;
    char last = '\n';
    return pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n';
}

}  // namespace

bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& fault) {
    const int fd = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fault = std::strerror(errno);
        return false;
    }
    std::string whole;
    whole.reserve(line.size() + 2);
    if (EndsPartway(fd))
        whole += '\n';
    whole.append(line);
    whole += '\n';
    const bool written = WriteAll(fd, whole, fault);
    close(fd);
    return written;
}

std::vector<std::string> ReadWholeLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (in.eof())
            break;  // no newline after it: a partial last line
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ReplaceLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                  std::string& fault) {
    std::filesystem::path companion = file;
    companion += ".new";
    const int fd = open(companion.c_str(), O_WRONLY | O_TRUNC | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fault = std::strerror(errno);
        return false;
    }
    std::string text;
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
    // On the disk before it replaces the old file: a rename can outlive a power cut that the
    // data it names does not.
    const bool written = WriteAll(fd, text, fault) && fsync(fd) == 0;
    if (!written && fault.empty())
        fault = std::strerror(errno);
    close(fd);
    if (written && std::rename(companion.c_str(), file.c_str()) == 0)
        return true;
    if (written)
        fault = std::strerror(errno);
    std::error_code ignored;  // a companion left behind is replaced by the next attempt
    std::filesystem::remove(companion, ignored);
    return false;
}

std::string EventTime(platform::WallTime time) {
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis % 1000));
    return std::string(text, length) + fraction;
}

}  // namespace VarnFramework::Analytics
