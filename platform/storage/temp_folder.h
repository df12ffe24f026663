// A fresh, empty folder under the system's temporary folder, removed with all it holds when the
// object goes: for tests and benchmarks that need real files (point VARN_DATA_DIR at it to give
// the game a data folder of its own).
#pragma once

#include <filesystem>

namespace platform {

class TempFolder {
  public:
    // Throws std::runtime_error, naming the reason, when no folder can be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform
