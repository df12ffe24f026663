/*
 * Tries the environment, then the executable's folder through Linux's /proc, then the compiled-in
 * source path.
 */
#include "framework/content_folder.h"

#include <cstdlib>
#include <system_error>

namespace VarnFramework {

std::filesystem::path ContentFolder() {
    if (const char* set = std::getenv("VARN_CONTENT_DIR"); set && *set)
        return set;
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // The error-code overload reports a failed check as false, so the search falls through instead
    // of throwing.
    if (!error && std::filesystem::is_directory(executable.parent_path() / "content", error))
        return executable.parent_path() / "content";
    return VARN_SOURCE_CONTENT_DIR;
}

}  // namespace VarnFramework
