// Level names as players see them: "3-12" is pack 2, level 11; "★-5" is level 4 of the star pack.
// The command line takes the same names back (also "star-5" for keyboards without a ★).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tuple.h"

namespace LevelUtils {

using Level = VarnFramework::Utils::Structures::Tuple<int, int>;

inline constexpr int STAR_PACK_ID = 666;

std::string GetLevelName(int packID, int levelID);
inline std::string GetLevelName(const Level& level) {
    return GetLevelName(level.first(), level.second());
}

// The level a display name names; none for text that is not "P-L" with P and L from 1 (or P one
// of "★", "star").
std::optional<Level> ParseLevelName(std::string_view name);

}  // namespace LevelUtils
