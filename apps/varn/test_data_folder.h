// For tests: a fresh, empty data folder of its own, named by VARN_DATA_DIR for the life of this
// object, so a test never reads or writes the player's progress.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "core/test_folder.h"

namespace varn {

class TestDataFolder {
  public:
    TestDataFolder() { setenv("VARN_DATA_DIR", folder.Path().c_str(), 1); }
    ~TestDataFolder() { unsetenv("VARN_DATA_DIR"); }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    const std::filesystem::path& Path() const { return folder.Path(); }

  private:
    TestFolder folder;
};

}  // namespace varn
