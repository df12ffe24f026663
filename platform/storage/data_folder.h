// The game's persistent data folder: preferences, the picture cache, analytics and logs live here.
//
// Chosen, in order, from VARN_DATA_DIR (tests point it at a temporary folder), then
// $XDG_DATA_HOME/varn, then $HOME/.local/share/varn. Empty values count as unset, and a relative
// XDG_DATA_HOME is ignored as the XDG rules ask.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Looks up an environment variable; none when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> ProcessEnvironment(const char* name);

// The folder the environment names, made absolute; nothing is created.
std::filesystem::path ResolveDataFolder(const EnvironmentLookup& environment = ProcessEnvironment);

// The data folder of this process, created when missing. When it cannot be created, logs the
// folder and the reason and still gives it: the stores opened there then say why they fail.
std::filesystem::path DataFolder();

// Says that files in the data folder were written. On the desktop they already are on disk; the
// web build's data folder lives in memory and is copied to the browser's storage (IndexedDB)
// right after the frame that wrote, and at once when the page is hidden or closed.
void DataFolderChanged();

}  // namespace platform
