// SerializedGameplayEventData: one stored step of a level's solution, holding ids instead of
// references. A level's hints are these, per tip in step order.
#pragma once

#include "core/point2d.h"

struct SerializedGameplayEventData {
    int tipID = -1;
    // Tile the tip stands on before the step; -1 = none.
    int sourceID = -1;
    // N, E, S or W; for a warp step, the warp direction.
    VarnFramework::Utils::Math::Point2D direction;
    // Tile entered (the entry teleport tile for a teleport step); -1 = none.
    int destinationID = -1;
    // Teleport twin the tip lands on; -1 when the step is not a teleport.
    int secondaryDestinationID = -1;
    // Length of the hint arrow in tiles; below 1 shows as 1.
    float hintSize = 1;

    template <class V>
    void Fields(V& v) {
        v("tipID", tipID);
        v("sourceID", sourceID);
        v("direction", direction);
        v("destinationID", destinationID);
        v("secondaryDestinationID", secondaryDestinationID);
        v("hintSize", hintSize);
    }

    friend bool operator==(const SerializedGameplayEventData&,
                           const SerializedGameplayEventData&) = default;
};
