/*
 * Cuts an address down to its last segment, replaces the characters a plain file name should not
 * hold, and puts a number in front. The extension is split off before the length is cut, so a long
 * name still ends in its picture type. The number gives at least one leading digit, so the result
 * is not empty even when the segment is.
 */
#include "engagement/image_cache_file_name.h"

#include <algorithm>
#include <cctype>

namespace VarnFramework::Utils {

namespace {

constexpr size_t MAX_NAME_LENGTH = 64;

bool IsAllowedExtension(const std::string& extension) {
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

// Only letters, digits, '-', '_' and single dots; no dot at either end.
std::string SafeCharacters(const std::string& text) {
    std::string safe;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (plain)
            safe += c;
        else if (c == '.' && !safe.empty() && safe.back() != '.')
            safe += '.';
        else if (c != '.')
            safe += '_';
    }
    while (!safe.empty() && safe.back() == '.')
        safe.pop_back();
    return safe;
}

}  // namespace

std::string ImageCacheFileName(const std::string& url, unsigned number) {
    std::string segment = url.substr(0, url.find_first_of("?#"));
    // Without a slash of either kind find_last_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is the segment.
    segment = segment.substr(segment.find_last_of("/\\") + 1);
    std::string name = SafeCharacters(segment);
    std::string extension;
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) {
        extension = name.substr(dot + 1);
        name.erase(dot);
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string file = std::to_string(number % 2147483647u) + name;
    // Room is kept for the dot and the extension: for png, 64 - 3 - 1 leaves 60 characters.
    if (IsAllowedExtension(extension))
        file.resize(std::min(file.size(), MAX_NAME_LENGTH - extension.size() - 1));
    else
        file.resize(std::min(file.size(), MAX_NAME_LENGTH));
    while (file.back() == '.')  // a dot left at the cut
        file.pop_back();
    return IsAllowedExtension(extension) ? file + "." + extension : file;
}

}  // namespace VarnFramework::Utils
