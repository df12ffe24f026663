// SerializedTipModel: the stored form of one tip: its id, its start cell (which holds its Source
// tile) and its colour value.
#pragma once

#include "core/point2d.h"

struct SerializedTipModel {
    int id = -1;
    VarnFramework::Utils::Math::Point2D position;
    int value = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("position", position);
        v("value", value);
    }

    friend bool operator==(const SerializedTipModel&, const SerializedTipModel&) = default;
};
