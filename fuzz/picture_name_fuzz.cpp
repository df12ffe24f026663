// Picture cache file names: whatever the address, the name is one plain file name of at most 64
// characters, letters, digits, "-", "_" and "." only, with no "..", that stays inside its folder.
#include <cstring>
#include <filesystem>

#include "engagement/image_cache_file_name.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned number = 0;
    if (size >= sizeof number) {
        std::memcpy(&number, data, sizeof number);
        data += sizeof number;
        size -= sizeof number;
    }
    const std::string name =
        VarnFramework::Utils::ImageCacheFileName(std::string(FuzzText(data, size)), number);
    if (name.empty() || name.size() > 64)
        FuzzFinding("the name is empty or longer than 64 characters");
    if (name.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.") !=
        std::string::npos)
        FuzzFinding("the name holds a character outside the allowed ones");
    if (name.find("..") != std::string::npos || name.front() == '.' || name.back() == '.')
        FuzzFinding("the name holds two dots or a dot at an end");
    const std::filesystem::path folder = "/cache/imageCache";
    if ((folder / name).lexically_normal().parent_path() != folder)
        FuzzFinding("the name leaves its folder");
    return 0;
}
