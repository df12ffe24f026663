// Where the game finds the data it ships with (levels, configuration assets, languages).
//
// In order: VARN_CONTENT_DIR when set and not empty; a "content" folder next to the executable;
// the source tree's content folder, so a build runs straight from the build tree.
#pragma once

#include <filesystem>

namespace VarnFramework {

std::filesystem::path ContentFolder();

}  // namespace VarnFramework
