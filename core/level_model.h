// LevelModel: the board of one level: a grid of tiles with holes, the tips standing on it and the
// stored solution of each tip (its hints). It answers the lookups the rules, the hint solver, the
// generator and the views need; it knows nothing of moves, which belong to GameplayModel.
//
// The level owns its tiles and tips; pointers to them stay valid until they are popped or the
// level dies. Positions outside the grid hold no tile: lookups there return null.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/ordered_map.h"
#include "core/point2d.h"
#include "core/serialized_gameplay_event_data.h"
#include "core/tile_model.h"
#include "core/tip_model.h"
#include "core/tuple.h"

// Up to four neighbouring positions, held inline: asking for a cell's neighbours allocates
// nothing, which the generator does at every step.
class AdjacentPositions {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;

    void Add(Point2D position) { cells_[count_++] = position; }
    // Takes out the first position equal to `position`, keeping the order of the others.
    void Remove(Point2D position);
    const Point2D* begin() const { return cells_.data(); }
    const Point2D* end() const { return cells_.data() + count_; }
    int size() const { return count_; }
    Point2D operator[](int i) const { return cells_[static_cast<size_t>(i)]; }

  private:
    std::array<Point2D, 4> cells_;
    int count_ = 0;
};

class LevelModel {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;
    template <class T1, class T2>
    using Tuple = VarnFramework::Utils::Structures::Tuple<T1, T2>;

    explicit LevelModel(Point2D size);
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;

    // Width (x) and height (y).
    Point2D size() const { return size_; }
    // Empties the level: a hole-only grid of the current size, no tips, no hints.
    void Initialize();

    // Every tile of the kind, in the order added.
    std::vector<TileModel*> sourceTiles;
    std::vector<TileModel*> destinationTiles;
    std::vector<TileModel*> starTiles;
    // Tip id -> tip, in the order added; this order is the order the rules and hints visit tips.
    OrderedMap<int, std::unique_ptr<TipModel>> tips;
    // Tip id -> that tip's solution steps, in step order.
    OrderedMap<int, std::vector<SerializedGameplayEventData>> hints;

    // Throws std::runtime_error("Already occupied!") when the cell holds a tile, and names the
    // position when it lies outside the grid.
    void AddTile(std::unique_ptr<TileModel> tile);
    // Throws std::runtime_error("Already existent!") when a tip has this id.
    void AddTip(std::unique_ptr<TipModel> tip);
    void AddHint(const SerializedGameplayEventData& move);

    TipModel* GetTip(int tipID) const;
    TileModel* GetTile(Point2D position) const;
    TileModel* GetTile(int i, int j) const { return GetTile(Point2D{i, j}); }
    // The first tile with this id, scanning x then y ascending; null when none has it.
    TileModel* GetTile(int id) const;
    // Takes the tile out of its cell (and out of its kind list); null when the cell is a hole.
    std::unique_ptr<TileModel> PopTile(Point2D position);
    std::unique_ptr<TileModel> PopTile(int i, int j) { return PopTile(Point2D{i, j}); }
    std::unique_ptr<TileModel> PopTile(int id);
    // The largest tile id; -1 without tiles.
    int FindHighestTileID() const;

    bool ValidatePosition(Point2D position) const;
    // True exactly for N, E, S and W.
    static bool ValidateDirection(Point2D direction);
    // position + connection, or minusOne when that leaves the grid.
    Point2D GetPositionByPositionAndConnection(Point2D position, Point2D connection) const;
    // The tile at position + connection; null off the grid or on a hole.
    TileModel* GetTileByPositionAndConnection(Point2D position, Point2D connection) const;
    static Point2D GetConnectionBySourceAndDestination(Point2D source, Point2D destination) {
        return destination - source;
    }
    // In-grid positions among position + N, E, S, W, in that order, holes included.
    AdjacentPositions GetAdjacentPositions(Point2D position) const;
    // Every hole, x outer and y inner, ascending.
    std::vector<Point2D> GetEmptyPositions() const;
    // (size, shift) of the bounding box of all tiles; ((0, 0), (0, 0)) without tiles.
    Tuple<Point2D, Point2D> FindRealContentSizeAndShift() const;
    // Ids of the first two edge-adjacent tiles, scanning x then y and trying the horizontal
    // neighbour before the vertical one; none when no two tiles touch.
    std::optional<Tuple<int, int>> FindTwoNearbyTilesID() const;

    // An independent copy with the same tiles (all empty), tips where they stand now, and hints.
    std::unique_ptr<LevelModel> DeepClone() const;

  private:
    std::unique_ptr<TileModel>& Cell(Point2D position) {
        return grid_[position.x * size_.y + position.y];
    }
    const std::unique_ptr<TileModel>& Cell(Point2D position) const {
        return grid_[position.x * size_.y + position.y];
    }

    Point2D size_;
    // Column by column: cell (x, y) is at x * height + y.
    std::vector<std::unique_ptr<TileModel>> grid_;
};
