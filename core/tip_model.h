// TipModel: the head of one coloured path. It stands on a tile (position); the rules model moves
// it. Tips are owned by their LevelModel.
#pragma once

#include <memory>

#include "core/point2d.h"

struct TipModel {
    int id = -1;
    VarnFramework::Utils::Math::Point2D position;
    // The path's colour value, 1-based into the colour scheme.
    int value = 0;

    std::unique_ptr<TipModel> DeepClone() const { return std::make_unique<TipModel>(*this); }
};
