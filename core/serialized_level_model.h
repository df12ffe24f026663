// SerializedLevelModel: a stored grid: every tile, every tip and the solution steps. A JSON level
// file is one of these; LevelRecord reads and checks it, LevelFactory turns it into a LevelModel.
#pragma once

#include <vector>

#include "core/level_config.h"
#include "core/point2d.h"
#include "core/serialized_gameplay_event_data.h"
#include "core/serialized_tile_model.h"
#include "core/serialized_tip_model.h"

struct SerializedLevelModel : LevelConfig {
    // Level number the editor gave it; the game does not read it.
    int id = 0;
    VarnFramework::Utils::Math::Point2D size;
    // Every tile; holes are simply absent.
    std::vector<SerializedTileModel> serializedTiles;
    // Every tip; this order becomes the tips' order in play.
    std::vector<SerializedTipModel> serializedTips;
    // The solution: each tip's steps in order (tips may interleave).
    std::vector<SerializedGameplayEventData> serializedHints;

    template <class V>
    void Fields(V& v) {
        LevelConfig::Fields(v);
        v("id", id);
        v("size", size);
        v("serializedTiles", serializedTiles);
        v("serializedTips", serializedTips);
        v("serializedHints", serializedHints);
    }

    friend bool operator==(const SerializedLevelModel& a, const SerializedLevelModel& b) {
        return a.stars == b.stars && a.isTutorial == b.isTutorial && a.id == b.id &&
               a.size == b.size && a.serializedTiles == b.serializedTiles &&
               a.serializedTips == b.serializedTips && a.serializedHints == b.serializedHints;
    }
};
