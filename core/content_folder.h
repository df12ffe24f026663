// Where the game and the level tool find the data they ship with: the level catalogue, generator
// parameter sets, configuration assets, skins and texts.
//
// In order:
//   1. the folder a command-line option named (SetContentFolder);
//   2. VARN_CONTENT_DIR, when set and not empty;
//   3. a "content" folder next to the executable (an unpacked archive);
//   4. PREFIX/share/varn for an executable installed as PREFIX/bin/NAME;
//   5. the source tree's content folder, only for a program run from the build tree it was built
//      in, so that a build runs as it is and an installed copy never reads the build machine's
//      sources.
// Main thread only: SetContentFolder is called once, while the command line is read.
#pragma once

#include <filesystem>

// Throws std::runtime_error naming where it looked when no content folder is found, and when
// the folder named by 1 or 2 does not exist.
std::filesystem::path ContentFolder();

// Whether ContentFolder() is the source tree's (case 5): a program run from its build tree.
// Throws as ContentFolder does.
bool ContentFolderIsSourceTree();

void SetContentFolder(std::filesystem::path folder);
