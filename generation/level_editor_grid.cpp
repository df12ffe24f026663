/*
 * Holds the editor's board logic without any drawing: cells are stepped through the tile kinds,
 * the whole board is turned into a level record, and a record is loaded back. One vector in column
 * order backs everything, and a cell's id equals its index there, which lookups, teleport pairing
 * and warp partners rely on. A record is checked for teleports before tiles are written, and a
 * loaded one for size before cells are filled. The colour selection and the name check share no
 * state with the grid.
 */
#include "generation/level_editor_grid.h"

#include <algorithm>
#include <map>

#include "core/level_record.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// Works as the modulus only while Star is the last kind. The kinds run from Empty at 0 to Star at
// 8, so there are 9.
constexpr int KIND_COUNT = static_cast<int>(TileType::Star) + 1;

bool TakesTheValue(TileType type) {
    return type == TileType::Source || type == TileType::Destination ||
           type == TileType::ForcedColor;
}

}  // namespace

TileType StepTileType(TileType type, EditorStep step) {
    if (step == EditorStep::Keep)
        return type;
    // Backward adds 8 rather than subtracting 1, so the remainder never goes negative: from Empty,
    // (0 + 8) % 9 = 8, which is Star.
    const int by = step == EditorStep::Forward ? 1 : KIND_COUNT - 1;
    int next = (static_cast<int>(type) + by) % KIND_COUNT;
    // One more step the same way leaves Warp: backward from Star, (8 + 8) % 9 = 7 is Warp, then (7
    // + 8) % 9 = 6 is Teleport.
    if (static_cast<TileType>(next) == TileType::Warp)
        next = (next + by) % KIND_COUNT;
    return static_cast<TileType>(next);
}

EditorGrid::EditorGrid(Point2D size) : size_(size) {
    if (size.x < 1 || size.y < 1 || size.x > MAX_LEVEL_SIDE || size.y > MAX_LEVEL_SIDE)
        throw std::invalid_argument("an editor grid is 1 to " + std::to_string(MAX_LEVEL_SIDE) +
                                    " cells a side, got " + std::to_string(size.x) + "x" +
                                    std::to_string(size.y));
    // The loop order must match the id formula, because Cell uses x * height + y as the index into
    // cells_.
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y)
            cells_.push_back({.position = {x, y}, .id = x * size.y + y});
    }
}

EditorCell* EditorGrid::Cell(Point2D p) {
    if (p.x < 0 || p.y < 0 || p.x >= size_.x || p.y >= size_.y)
        return nullptr;
    return &cells_[static_cast<std::size_t>(p.x * size_.y + p.y)];
}

const EditorCell* EditorGrid::Cell(Point2D p) const {
    return const_cast<EditorGrid*>(this)->Cell(p);
}

void EditorGrid::Click(EditorCell& cell, EditorStep step, int value) {
    // The kind changes first, so the value goes by the new kind. Keep on a coloured cell therefore
    // recolours it, while a kind without colour leaves the old number in place.
    cell.type = StepTileType(cell.type, step);
    if (TakesTheValue(cell.type))
        cell.parameter1 = value;
}

void EditorGrid::Clear() {
    // Position and id survive; the colour and warp direction fall back to their defaults along
    // with the kind.
    for (EditorCell& cell : cells_)
        cell = {.position = cell.position, .id = cell.id};
}

SerializedLevelModel EditorGrid::CreateLevel() const {
    SerializedLevelModel record;
    record.size = size_;
    std::vector<const EditorCell*> teleports;
    // Both teleports must be known before tiles are written, since the first one stores the id of
    // a twin further on.
    for (const EditorCell& cell : cells_) {
        if (cell.type == TileType::Star)
            ++record.stars;
        if (cell.type != TileType::Teleport)
            continue;
        if (teleports.size() == 2)
            throw EditorGridError("There cannot be more than 2 teleports! (only 0 or 2)");
        teleports.push_back(&cell);
    }
    if (teleports.size() == 1)
        throw EditorGridError("There cannot be 1 teleport! (only 0 or 2)");
    int sources = 0;
    for (const EditorCell& cell : cells_) {
        if (cell.type == TileType::Empty)
            continue;
        SerializedTileModel tile{.position = cell.position,
                                 .id = cell.id,
                                 .tileType = cell.type,
                                 .parameter1 = cell.parameter1};
        // Exactly two teleports are left at this point. Whatever number the cell holds is
        // overridden by the other one's id.
        if (cell.type == TileType::Teleport)
            tile.parameter1 = (teleports[0] == &cell ? teleports[1] : teleports[0])->id;
        if (cell.type == TileType::Warp)
            tile.parameter2 = cell.warpDirection;
        record.serializedTiles.push_back(tile);
        if (cell.type == TileType::Source)
            record.serializedTips.push_back(
                {.id = sources++, .position = cell.position, .value = cell.parameter1});
    }
    return record;
}

void EditorGrid::LoadLevel(const SerializedLevelModel& record) {
    // Clearing comes before the checks, so a refused record leaves an empty grid and not the old
    // drawing.
    Clear();
    if (record.size.x > size_.x || record.size.y > size_.y)
        throw EditorGridError("SIZE MISMATCH!");
    std::map<int, Point2D> positions;
    // All positions are checked before a cell is filled, and the map is complete before a warp
    // looks up a partner that may come later in the list.
    for (const SerializedTileModel& tile : record.serializedTiles) {
        if (!Cell(tile.position))
            throw EditorGridError("SIZE MISMATCH!");
        positions[tile.id] = tile.position;
    }
    for (const SerializedTileModel& tile : record.serializedTiles) {
        EditorCell& cell = *Cell(tile.position);
        cell.type = tile.tileType;
        if (tile.tileType == TileType::Warp) {
            // The grid numbers its cells its own way: the partner is kept by where it stands.
            const auto partner = positions.find(tile.parameter1);
            cell.parameter1 = partner == positions.end() ? 0 : Cell(partner->second)->id;
            cell.warpDirection = tile.parameter2;
        } else if (tile.tileType != TileType::Teleport) {
            // A teleport's number is not taken over, as CreateLevel works out the twins from the
            // cells.
            cell.parameter1 = tile.parameter1;
        }
    }
    // The generator leaves its sources at colour 0: the tip standing there has the colour.
    for (const SerializedTipModel& tip : record.serializedTips) {
        EditorCell* cell = Cell(tip.position);
        if (cell && cell->type == TileType::Source && cell->parameter1 == 0)
            cell->parameter1 = tip.value;
    }
}

bool EditorValueSelection::Update(double now, std::optional<int> key, float wheel) {
    const bool valueKey = key && *key >= 1 && *key <= MAX_VALUE;
    if (!valueKey && wheel == 0)
        return false;
    // Only accepted changes move the time stamp, so steady scrolling still gets through once per
    // guard period.
    if (lastTimeScroll && now - *lastTimeScroll < GUARD_SECONDS)
        return false;
    lastTimeScroll = now;
    if (valueKey)
        value = *key;
    // Only the sign counts, so two notches make one step. A key in the same frame is applied
    // first: key 5 with the wheel turned down ends at 1.
    if (wheel < 0)
        value = value + 1 > MAX_VALUE ? 1 : value + 1;
    else if (wheel > 0)
        value = value - 1 < 1 ? MAX_VALUE : value - 1;
    return true;
}

void CheckLevelName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    };
    // Without dots and slashes a name can hold neither an extension nor a path. The message quotes
    // at most the first 64 characters.
    if (name.empty() || name.size() > MAX_LEVEL_NAME_LENGTH ||
        !std::all_of(name.begin(), name.end(), allowed))
        throw std::invalid_argument(
            "a level name is 1 to " + std::to_string(MAX_LEVEL_NAME_LENGTH) +
            " letters, digits, '-' and '_' (it becomes the record's file name), got '" +
            std::string(name.substr(0, MAX_LEVEL_NAME_LENGTH)) +
            (name.size() > MAX_LEVEL_NAME_LENGTH ? "...'" : "'"));
}
