/*
 * Makes a uniquely named folder in the constructor and removes its whole tree in the destructor,
 * ignoring errors there.
 */
#include "platform/storage/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varn-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern names the real folder only once this
    // succeeds.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from '" + pattern +
                                 "': " + std::strerror(errno));
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;  // a folder already gone is fine
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
