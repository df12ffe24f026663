// LevelRecord: reading and writing stored level records (a SerializedLevelModel as JSON), and the
// checks that keep a broken record away from the rules: every tile kind known, every twin and
// warp partner present, one tile per cell inside the grid, unique ids, every tip on a source of
// its colour, every stored step naming tips and tiles that exist, and a sane size.
//
// Fields are written in declaration order; a Point2D is {"x":..,"y":..} and a TileType its number.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/serialized_level_model.h"

// Largest side of a stored grid.
inline constexpr int MAX_LEVEL_SIDE = 64;

// A record that cannot be played. The message names the record and the field:
// "level record: serializedTiles[3].parameter2: warp direction 7 is outside 0-3".
class LevelRecordError : public std::runtime_error {
  public:
    explicit LevelRecordError(const std::string& problem)
        : std::runtime_error("level record: " + problem) {}
};

// Throws LevelRecordError unless the record is sound.
void ValidateLevelRecord(const SerializedLevelModel& record);

// Reads and checks a record; throws LevelRecordError for bad JSON, wrong member types and
// anything ValidateLevelRecord refuses.
SerializedLevelModel ReadLevelRecord(const nlohmann::ordered_json& json);
SerializedLevelModel ParseLevelRecord(std::string_view text);

nlohmann::ordered_json WriteLevelRecord(const SerializedLevelModel& record);
