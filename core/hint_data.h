// HintData: the next thing the player should do. A go-back hint names a tile to click (direction
// (0, 0), size 0); a step hint names the tile a step starts from, its direction and the length
// the hint arrow grows to (at least 1). An absent hint is an empty std::optional<HintData>; two
// absent hints are equal, which lets the board leave an unchanged hint's animation running.
#pragma once

#include "core/point2d.h"

struct HintData {
    HintData(int targetTileID, VarnFramework::Utils::Math::Point2D direction, float size)
        : direction(direction), targetTileID(targetTileID), size(size) {}

    VarnFramework::Utils::Math::Point2D direction;
    int targetTileID;
    float size;

    friend bool operator==(const HintData&, const HintData&) = default;
};
