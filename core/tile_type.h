// TileType: the kind of a board tile. Stored by number in level records, so the numbers are fixed.
// Empty is never a tile object: a cell without a tile is a hole in the grid.
#pragma once

#include <cstdint>

enum class TileType : int32_t {
    Empty = 0,
    Standard = 1,
    Source = 2,
    Destination = 3,
    Multilayer = 4,
    ForcedColor = 5,
    Teleport = 6,
    Warp = 7,
    Star = 8,
};

// The kind's name as written here ("ForcedColor"), for reports and messages.
constexpr const char* TileTypeName(TileType type) {
    constexpr const char* NAMES[] = {"Empty",       "Standard",   "Source",
                                     "Destination", "Multilayer", "ForcedColor",
                                     "Teleport",    "Warp",       "Star"};
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index <= static_cast<int32_t>(TileType::Star) ? NAMES[index] : "Unknown";
}
