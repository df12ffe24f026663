// SerializedTileModel: the stored form of one tile in a level record. The meaning of the two
// parameters depends on the kind: the accepted colour for sources, destinations and forced-colour
// tiles; the twin's id for teleports; the partner's id and the DirectionTetra number of the warp
// direction for warps; 0 otherwise.
#pragma once

#include "core/point2d.h"
#include "core/tile_type.h"

struct SerializedTileModel {
    VarnFramework::Utils::Math::Point2D position;
    int id = -1;
    TileType tileType = TileType::Empty;
    int parameter1 = 0;
    int parameter2 = 0;

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("id", id);
        v("tileType", tileType);
        v("parameter1", parameter1);
        v("parameter2", parameter2);
    }

    friend bool operator==(const SerializedTileModel&, const SerializedTileModel&) = default;
};
