// For tests and benchmarks: a fresh, empty folder of its own under the system's temporary folder,
// removed with all it holds when the object goes. mkdtemp picks a name no other process holds, so
// tests that CTest runs side by side never share (and never delete) each other's files. Point
// VARN_DATA_DIR at it to give the game a data folder of its own.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class TestFolder {
  public:
    // Throws std::runtime_error, naming the reason, when no folder can be made.
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder from '" + pattern +
                                     "': " + std::strerror(errno));
        path_ = pattern;
    }
    ~TestFolder() {
        std::error_code ignored;  // a folder already gone is fine
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};
