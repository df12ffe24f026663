/*
 * Works out the content folder afresh on each call. A chosen folder is looked at first, then
 * VARN_CONTENT_DIR, then places relative to the running executable, and the first that applies
 * wins. Both public queries run this same search, so the folder and the source-tree flag agree as
 * long as nothing changes between the calls. The only state kept here is the path SetContentFolder
 * stores.
 */
#include "core/content_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// An empty path stands for "no folder chosen", so setting {} undoes an earlier choice.
std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

// The error_code overload makes a failed lookup count as no folder instead of throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// A folder someone named must be there: a typing mistake is no reason to fall back silently.
std::filesystem::path Named(const std::filesystem::path& folder, const std::string& by) {
    if (!IsFolder(folder))
        throw std::runtime_error("content folder " + folder.string() + " (" + by +
                                 ") is no folder");
    return folder;
}

// Compares the path texts without touching the disk: /b/x within /b gives "x", while /a against /b
// gives "../a" and is refused.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

struct Found {
    std::filesystem::path folder;
    bool sourceTree = false;
};

Found FindContentFolder() {
    if (!ChosenFolder().empty())
        return {Named(ChosenFolder(), "--content")};
    if (const char* set = std::getenv("VARN_CONTENT_DIR"); set && *set)
        return {Named(set, "VARN_CONTENT_DIR")};
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw std::runtime_error("cannot tell where this program is (" + error.message() +
                                 "); set VARN_CONTENT_DIR to the content folder");
    const auto beside = executable.parent_path() / "content";
    const auto installed = executable.parent_path().parent_path() / "share" / "varn";
    if (IsFolder(beside))
        return {beside};
    // For /opt/bin/game, `installed` is /opt/share/varn; the "bin" test keeps programs elsewhere
    // from picking up such a folder.
    if (executable.parent_path().filename() == "bin" && IsFolder(installed))
        return {installed};
    if (IsWithin(executable, VARN_BUILD_DIR))
        return {VARN_SOURCE_CONTENT_DIR, true};
    throw std::runtime_error("no content folder at " + beside.string() + " or " +
                             installed.string() + "; set VARN_CONTENT_DIR to the content folder");
}

}  // namespace

std::filesystem::path ContentFolder() {
    return FindContentFolder().folder;
}

bool ContentFolderIsSourceTree() {
    return FindContentFolder().sourceTree;
}

void SetContentFolder(std::filesystem::path folder) {
    ChosenFolder() = std::move(folder);
}
