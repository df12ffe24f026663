/*
 * Keeps a level's tiles in one flat grid that owns them, with raw pointers to sources,
 * destinations and stars in lists beside it. AddTile and PopTile change the grid and the matching
 * list together, and Initialize empties both, so a listed pointer refers to a tile the grid still
 * owns. Lookups by position check the bounds before they reach Cell, which indexes unchecked;
 * lookups by id scan the grid.
 */
#include "core/level_model.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

using VarnFramework::Utils::Math::Point2D;

namespace {

// Maps a kind to the list that mirrors it, or null for a kind without one, which both callers
// test. A further list needs a case here and a clear in Initialize.
std::vector<TileModel*>* KindList(LevelModel& level, TileType tileType) {
    switch (tileType) {
        case TileType::Source:
            return &level.sourceTiles;
        case TileType::Destination:
            return &level.destinationTiles;
        case TileType::Star:
            return &level.starTiles;
        default:
            return nullptr;
    }
}

}  // namespace

LevelModel::LevelModel(Point2D size) : size_(size) {
    Initialize();
}

void LevelModel::Initialize() {
    if (size_.x < 0 || size_.y < 0)
        throw std::invalid_argument("Level size " + size_.ToString() + " is negative!");
    // Resizing alone would keep the old tiles, since the size does not change after construction.
    // The lists must be emptied in the same call, as their pointers die with the grid's tiles.
    grid_.clear();
    grid_.resize(static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y));
    sourceTiles.clear();
    destinationTiles.clear();
    starTiles.clear();
    tips = {};
    hints = {};
}

void LevelModel::AddTile(std::unique_ptr<TileModel> tile) {
    if (!ValidatePosition(tile->position))
        throw std::out_of_range("Tile position " + tile->position.ToString() +
                                " is outside the grid!");
    auto& cell = Cell(tile->position);
    if (cell)
        throw std::runtime_error("Already occupied!");
    if (auto* list = KindList(*this, tile->tileType))
        list->push_back(tile.get());
    cell = std::move(tile);
}

void LevelModel::AddTip(std::unique_ptr<TipModel> tip) {
    // Read before the call, because arguments have no fixed order of evaluation and the pointer
    // could be moved from first.
    const int id = tip->id;
    if (!tips.Insert(id, std::move(tip)))
        throw std::runtime_error("Already existent!");
}

void LevelModel::AddHint(const SerializedGameplayEventData& move) {
    hints[move.tipID].push_back(move);
}

TipModel* LevelModel::GetTip(int tipID) const {
    const auto* tip = tips.Find(tipID);
    return tip ? tip->get() : nullptr;
}

TileModel* LevelModel::GetTile(Point2D position) const {
    return ValidatePosition(position) ? Cell(position).get() : nullptr;
}

TileModel* LevelModel::GetTile(int id) const {
    for (const auto& cell : grid_)
        if (cell && cell->id == id)
            return cell.get();
    return nullptr;
}

std::unique_ptr<TileModel> LevelModel::PopTile(Point2D position) {
    if (!ValidatePosition(position) || !Cell(position))
        return nullptr;
    // Moving the tile out leaves a hole. Its kind must still be the one it was added with, or the
    // erase would search the wrong list and leave a dangling pointer in the right one.
    std::unique_ptr<TileModel> tile = std::move(Cell(position));
    if (auto* list = KindList(*this, tile->tileType))
        std::erase(*list, tile.get());
    return tile;
}

std::unique_ptr<TileModel> LevelModel::PopTile(int id) {
    TileModel* tile = GetTile(id);
    return tile ? PopTile(tile->position) : nullptr;
}

int LevelModel::FindHighestTileID() const {
    int highest = -1;
    // Tells an empty board from one whose ids lie below -1: a single tile with id -5 gives -5.
    bool any = false;
    for (const auto& cell : grid_) {
        if (cell && (!any || cell->id > highest)) {
            highest = cell->id;
            any = true;
        }
    }
    return highest;
}

bool LevelModel::ValidatePosition(Point2D p) const {
    return p.x >= 0 && p.x < size_.x && p.y >= 0 && p.y < size_.y;
}

bool LevelModel::ValidateDirection(Point2D direction) {
    // Exactly the points ToDirection<DirectionTetra>() accepts, without paying for an exception.
    return std::abs(direction.x) + std::abs(direction.y) == 1;
}

Point2D LevelModel::GetPositionByPositionAndConnection(Point2D position, Point2D connection) const {
    const Point2D target = position + connection;
    return ValidatePosition(target) ? target : Point2D::minusOne;
}

TileModel* LevelModel::GetTileByPositionAndConnection(Point2D position, Point2D connection) const {
    return GetTile(position + connection);
}

void AdjacentPositions::Remove(Point2D position) {
    Point2D* found = std::find(cells_.data(), cells_.data() + count_, position);
    if (found == end())
        return;
    // Closes the gap by shifting the rest left: N, E, S, W without E becomes N, S, W, and the
    // stale fourth slot falls outside count_.
    std::copy(found + 1, cells_.data() + count_, found);
    --count_;
}

AdjacentPositions LevelModel::GetAdjacentPositions(Point2D position) const {
    AdjacentPositions adjacent;
    for (Point2D direction : {Point2D::N, Point2D::E, Point2D::S, Point2D::W})
        if (ValidatePosition(position + direction))
            adjacent.Add(position + direction);
    return adjacent;
}

std::vector<Point2D> LevelModel::GetEmptyPositions() const {
    std::vector<Point2D> empty;
    for (int x = 0; x < size_.x; ++x)
        for (int y = 0; y < size_.y; ++y)
            if (!Cell({x, y}))
                empty.push_back({x, y});
    return empty;
}

LevelModel::Tuple<Point2D, Point2D> LevelModel::FindRealContentSizeAndShift() const {
    Point2D min{INT_MAX, INT_MAX};
    Point2D max{0, 0};
    bool any = false;
    for (int x = 0; x < size_.x; ++x) {
        for (int y = 0; y < size_.y; ++y) {
            if (!Cell({x, y}))
                continue;
            any = true;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), std::max(max.y, y)};
        }
    }
    if (!any)
        return {Point2D::zero, Point2D::zero};
    // Both corners are inclusive, hence the added one: tiles from (2, 1) to (4, 2) give size (3,
    // 2) and shift (2, 1).
    return {max - min + Point2D::one, min};
}

std::optional<LevelModel::Tuple<int, int>> LevelModel::FindTwoNearbyTilesID() const {
    for (int x = 0; x < size_.x; ++x) {
        for (int y = 0; y < size_.y; ++y) {
            const TileModel* here = Cell({x, y}).get();
            if (!here)
                continue;
            // Looking east and north is enough: a west or south neighbour was visited earlier and
            // would have returned this pair from its side.
            if (const TileModel* east = GetTile(x + 1, y))
                return Tuple<int, int>{here->id, east->id};
            if (const TileModel* north = GetTile(x, y + 1))
                return Tuple<int, int>{here->id, north->id};
        }
    }
    return std::nullopt;
}

std::unique_ptr<LevelModel> LevelModel::DeepClone() const {
    auto copy = std::make_unique<LevelModel>(size_);
    // AddTile fills the copy's kind lists in grid order, which can differ from the order in which
    // the original's tiles were added.
    for (const auto& cell : grid_)
        if (cell)
            copy->AddTile(cell->DeepClone());
    for (const auto& [tipID, moves] : hints)
        copy->hints.Insert(tipID, moves);
    for (const auto& [tipID, tip] : tips)
        copy->AddTip(tip->DeepClone());
    return copy;
}
