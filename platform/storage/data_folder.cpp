/*
 * Picks the data folder from environment variables, creates it on request and tells the web page
 * when its contents change. ResolveDataFolder takes the lookup as a parameter and touches no
 * files; DataFolder runs it on the process environment and does the creating.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "core/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace platform {
namespace {

std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, so unset is handled first.
    if (value == nullptr)
        return std::nullopt;
    return value;
}

std::filesystem::path ResolveDataFolder(const EnvironmentLookup& environment) {
    if (const auto chosen = NonEmpty(environment, "VARN_DATA_DIR"))
        return std::filesystem::absolute(*chosen);
    // A relative value fails this test and falls through to HOME, whereas a relative VARN_DATA_DIR
    // is accepted above.
    if (const auto xdg = NonEmpty(environment, "XDG_DATA_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "varn";
    if (const auto home = NonEmpty(environment, "HOME"))
        return std::filesystem::absolute(*home) / ".local" / "share" / "varn";
    LogWarning(
        "[Storage] Neither VARN_DATA_DIR, XDG_DATA_HOME nor HOME is set; keeping data in "
        "'varn-data' under the working folder.");
    return std::filesystem::absolute("varn-data");
}

std::filesystem::path DataFolder() {
    const std::filesystem::path folder = ResolveDataFolder();
    std::error_code error;
    // The error_code overload reports failure without throwing, so the path can still be returned.
    std::filesystem::create_directories(folder, error);
    if (error)
        LogError("[Storage] Cannot create the data folder '" + folder.string() +
                 "': " + error.message() + ".");
    return folder;
}

// Does nothing on the desktop; on the web, a page without the hook is skipped.
void DataFolderChanged() {
#ifdef __EMSCRIPTEN__
    // The page's script (web/start.js) copies the folder to IndexedDB.
    EM_ASM(if (Module.varnDataFolderChanged) Module.varnDataFolderChanged(););
#endif
}

}  // namespace platform
