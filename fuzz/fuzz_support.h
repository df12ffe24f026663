// Shared by the libFuzzer targets: the input as text, a quiet log, a folder for files, and the
// one way a target
// reports a finding that is not a crash (an invariant broken), so that libFuzzer keeps the
// input.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/log.h"

inline std::string_view FuzzText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Refused input logs a line per run; millions of them would only slow the fuzzer down.
inline void QuietLog() {
    SetLogSink([](LogLevel, std::string_view) {});
}

[[noreturn]] inline void FuzzFinding(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

// A folder of this process for the files a target reads, in memory where the system has it (the
// stores sync their files to the disk, which would slow every run down); gone when it ends.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    static std::filesystem::path folder;
    const std::filesystem::path memory = "/dev/shm";
    folder =
        (std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) /
        ("varn_" + name + "_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    });
    return folder;
}
