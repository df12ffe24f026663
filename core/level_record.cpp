/*
 * Turns JSON text into a level record and lets it through only after a full set of checks.
 * ParseLevelRecord parses the text and hands over to ReadLevelRecord, which fills the record and
 * calls ValidateLevelRecord; errors from parsing and from reading fields are rethrown as
 * LevelRecordError, so callers catch one type. The checks stop at the first problem. They run in a
 * fixed order, because the tile pass builds the index by id and by cell that the partner, tip and
 * hint passes search.
 */
#include "core/level_record.h"

#include "core/json_text.h"

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "core/json_fields.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// Builds the path that a message starts with: list "serializedTips", index 2 and field "value"
// give "serializedTips[2].value". Without a field the path ends at the bracket.
std::string At(const char* list, size_t index, const char* field = nullptr) {
    std::string path = std::string(list) + "[" + std::to_string(index) + "]";
    return field ? path + "." + field : path;
}

// Being noreturn, it lets the code after a failed check rely on the condition: ValidatePartners
// dereferences its iterator straight after refusing the end one.
[[noreturn]] void Refuse(const std::string& field, const std::string& problem) {
    throw LevelRecordError(field + ": " + problem);
}

bool Inside(Point2D size, Point2D p) {
    return p.x >= 0 && p.x < size.x && p.y >= 0 && p.y < size.y;
}

// The kinds whose parameter1 is a colour. For teleports and warps the same field holds a partner's
// id, so the test for negative colours must leave them out.
bool TakesAColour(TileType kind) {
    return kind == TileType::Source || kind == TileType::Destination ||
           kind == TileType::ForcedColor;
}

// Comes before the other checks, since they measure positions against this size. The cap also
// limits the grid to 64 x 64 = 4096 cells.
void ValidateSize(Point2D size) {
    for (int side : {size.x, size.y})
        if (side < 1 || side > MAX_LEVEL_SIDE)
            Refuse("size", "size " + size.ToString() + " must be 1-" +
                               std::to_string(MAX_LEVEL_SIDE) + " on each side");
}

using Cell = std::pair<int, int>;

// Both maps point into the record's own tile vector, so the index is valid only while that vector
// lives and stays unchanged.
struct TileIndex {
    std::map<int, const SerializedTileModel*> byId;
    std::map<Cell, const SerializedTileModel*> byCell;
};

// A pair has the ordering that keys of std::map and std::set need.
Cell CellOf(Point2D p) {
    return {p.x, p.y};
}

TileIndex ValidateTiles(const SerializedLevelModel& record) {
    TileIndex index;
    for (size_t i = 0; i < record.serializedTiles.size(); ++i) {
        const SerializedTileModel& tile = record.serializedTiles[i];
        const int kind = static_cast<int>(tile.tileType);
        if (tile.tileType == TileType::Empty)
            Refuse(At("serializedTiles", i, "tileType"), "tile type 0 (Empty) is no tile");
        // Takes Star as the highest number. A kind numbered after it is refused until this bound
        // moves.
        if (kind < 0 || kind > static_cast<int>(TileType::Star))
            Refuse(At("serializedTiles", i, "tileType"),
                   "tile type " + std::to_string(kind) + " is unknown");
        if (!Inside(record.size, tile.position))
            Refuse(At("serializedTiles", i, "position"),
                   "cell " + tile.position.ToString() + " is outside the " +
                       std::to_string(record.size.x) + "x" + std::to_string(record.size.y) +
                       " grid");
        // emplace leaves the first tile in place and reports false when the key is taken, so one
        // call both tests and records. The id check below works the same way.
        if (!index.byCell.emplace(CellOf(tile.position), &tile).second)
            Refuse(At("serializedTiles", i, "position"),
                   "cell " + tile.position.ToString() + " already holds a tile");
        if (!index.byId.emplace(tile.id, &tile).second)
            Refuse(At("serializedTiles", i, "id"),
                   "tile id " + std::to_string(tile.id) + " is used twice");
        // Colour 0 passes: a source may be stored without a colour of its own.
        if (TakesAColour(tile.tileType) && tile.parameter1 < 0)
            Refuse(At("serializedTiles", i, "parameter1"),
                   "colour " + std::to_string(tile.parameter1) + " is negative");
        if (tile.tileType == TileType::Warp && (tile.parameter2 < 0 || tile.parameter2 > 3))
            Refuse(At("serializedTiles", i, "parameter2"),
                   "warp direction " + std::to_string(tile.parameter2) + " is outside 0-3");
    }
    return index;
}

// Teleports come in twins that name each other; a warp names another warp.
void ValidatePartners(const SerializedLevelModel& record, const TileIndex& index) {
    // Needs its own pass after the index is complete, because a tile may name a partner that
    // stands later in the list.
    for (size_t i = 0; i < record.serializedTiles.size(); ++i) {
        const SerializedTileModel& tile = record.serializedTiles[i];
        if (tile.tileType != TileType::Teleport && tile.tileType != TileType::Warp)
            continue;
        const char* role = tile.tileType == TileType::Teleport ? "teleport twin " : "warp partner ";
        const std::string field = At("serializedTiles", i, "parameter1");
        const std::string name = role + std::to_string(tile.parameter1);
        const auto partner = index.byId.find(tile.parameter1);
        if (partner == index.byId.end())
            Refuse(field, name + " is no tile of the level");
        // Without this a teleport with id 5 and parameter1 5 would pass as its own twin, since it
        // also names itself back.
        if (partner->second == &tile)
            Refuse(field, name + " is the tile itself");
        if (partner->second->tileType != tile.tileType)
            Refuse(field, name + " is not a " +
                              (tile.tileType == TileType::Teleport ? "teleport" : "warp") +
                              " tile");
        // Only teleports must point at each other. Warps 1 to 2, 2 to 3 and 3 to 1 are accepted,
        // while teleport 4 naming 5 is refused if 5 names 6.
        if (tile.tileType == TileType::Teleport && partner->second->parameter1 != tile.id)
            Refuse(field, name + " does not name tile " + std::to_string(tile.id) + " back");
    }
}

void ValidateTips(const SerializedLevelModel& record, const TileIndex& index) {
    std::set<int> ids;
    std::set<Cell> taken;
    for (size_t i = 0; i < record.serializedTips.size(); ++i) {
        const SerializedTipModel& tip = record.serializedTips[i];
        const std::string name = "tip " + std::to_string(tip.id);
        if (!ids.insert(tip.id).second)
            Refuse(At("serializedTips", i, "id"),
                   "tip id " + std::to_string(tip.id) + " is used twice");
        if (tip.value < 1)
            Refuse(At("serializedTips", i, "value"),
                   name + " has colour " + std::to_string(tip.value) + ", not a positive colour");
        if (!Inside(record.size, tip.position))
            Refuse(At("serializedTips", i, "position"),
                   name + " at " + tip.position.ToString() + " is outside the grid");
        const auto tile = index.byCell.find(CellOf(tip.position));
        // The end test must stay first, as it guards the dereference after it. A hole and a tile
        // of another kind get the same message.
        if (tile == index.byCell.end() || tile->second->tileType != TileType::Source)
            Refuse(At("serializedTips", i, "position"),
                   name + " at " + tip.position.ToString() + " does not stand on a source tile");
        const int colour = tile->second->parameter1;
        // A source of colour 0 accepts a tip of any positive colour; a source of colour 2 refuses
        // a tip of colour 3.
        if (colour != 0 && colour != tip.value)
            Refuse(At("serializedTips", i, "value"),
                   name + " has colour " + std::to_string(tip.value) + " but its source has " +
                       std::to_string(colour));
        // The earlier checks would let two tips through on one source if their colours fit, so
        // occupied cells are tracked separately.
        if (!taken.insert(CellOf(tip.position)).second)
            Refuse(At("serializedTips", i, "position"),
                   name + " shares its source " + tip.position.ToString() + " with another tip");
    }
}

void ValidateHints(const SerializedLevelModel& record, const TileIndex& index) {
    std::set<int> tips;
    for (const SerializedTipModel& tip : record.serializedTips)
        tips.insert(tip.id);
    for (size_t i = 0; i < record.serializedHints.size(); ++i) {
        const SerializedGameplayEventData& step = record.serializedHints[i];
        if (!tips.contains(step.tipID))
            Refuse(At("serializedHints", i, "tipID"),
                   "tip " + std::to_string(step.tipID) + " does not exist");
        const std::pair<const char*, int> tiles[] = {
            {"sourceID", step.sourceID},
            {"destinationID", step.destinationID},
            {"secondaryDestinationID", step.secondaryDestinationID}};
        // An id of -1 stands for no tile and skips the lookup in all three fields. The name paired
        // with each id ends up in the error path.
        for (const auto& [field, id] : tiles)
            if (id != -1 && !index.byId.contains(id))
                Refuse(At("serializedHints", i, field),
                       "tile " + std::to_string(id) + " does not exist");
        // Exactly one unit step passes: (0, -1) sums to 1, while (0, 0) gives 0 and (1, 1) gives
        // 2.
        if (std::abs(step.direction.x) + std::abs(step.direction.y) != 1)
            Refuse(At("serializedHints", i, "direction"),
                   "direction " + step.direction.ToString() + " is not N, E, S or W");
    }
}

}  // namespace

void ValidateLevelRecord(const SerializedLevelModel& record) {
    ValidateSize(record.size);
    const TileIndex index = ValidateTiles(record);
    ValidatePartners(record, index);
    ValidateTips(record, index);
    ValidateHints(record, index);
}

SerializedLevelModel ReadLevelRecord(const nlohmann::ordered_json& json) {
    SerializedLevelModel record;
    try {
        FromJson(json, record);
    } catch (const JsonFieldError& error) {
        throw LevelRecordError(error.what());
    }
    // Stays outside the try block, as its errors are already LevelRecordError and need no
    // translation.
    ValidateLevelRecord(record);
    return record;
}

SerializedLevelModel ParseLevelRecord(std::string_view text) {
    nlohmann::ordered_json json;
    try {
        json = ParseJsonText(text);
    } catch (const JsonTextError& error) {
        throw LevelRecordError(std::string("not valid JSON: ") + error.what());
    }
    return ReadLevelRecord(json);
}

nlohmann::ordered_json WriteLevelRecord(const SerializedLevelModel& record) {
    // Writes the record as given, without running the checks; a caller that wants them calls
    // ValidateLevelRecord first.
    return ToJson(record);
}
