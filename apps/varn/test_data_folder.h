// For tests: a fresh, empty data folder of its own, named by VARN_DATA_DIR for the life of this
// object, so a test never reads or writes the player's progress.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace varn {

class TestDataFolder {
  public:
    TestDataFolder()
        : path(std::filesystem::temp_directory_path() /
               ("varn-data-" + std::to_string(std::random_device()()))) {
        setenv("VARN_DATA_DIR", path.c_str(), 1);
    }
    ~TestDataFolder() {
        unsetenv("VARN_DATA_DIR");
        std::filesystem::remove_all(path);
    }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    const std::filesystem::path path;
};

}  // namespace varn
