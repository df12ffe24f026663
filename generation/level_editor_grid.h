// The level editor's grid as data: a fixed rectangle of cells that a designer steps through the
// tile kinds by clicking, converted to a stored level record (CreateLevel) and filled from one
// (LoadLevel); the colour value chosen with the keys 1-5 and the mouse wheel; and the rule for a
// record's name, which becomes its file name.
//
// Plain values; the editor scene (board/level_editor_controller.h) keeps one grid and draws it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/point2d.h"
#include "core/serialized_level_model.h"
#include "core/tile_type.h"

// One cell: its kind and, for sources, destinations and forced-colour tiles, its colour value
// (the twin's id for teleports and warps). A warp keeps its exit direction from the record it
// came from, as the grid cannot set one.
struct EditorCell {
    TileType type = TileType::Empty;
    VarnFramework::Utils::Math::Point2D position;
    int id = 0;
    int parameter1 = 0;
    int warpDirection = 0;
};

// What a click does to a cell's kind: the left button steps forward, the right one backward,
// the middle one keeps it.
enum class EditorStep { Forward, Backward, Keep };

// The next kind in TileType order with wrap-around, passing over Warp (which cannot be set by
// hand); Keep returns `type` unchanged, Warp included.
TileType StepTileType(TileType type, EditorStep step);

// Thrown when the grid cannot become a record, or a record cannot fill the grid; the message is
// the designer's: "There cannot be 1 teleport! (only 0 or 2)", "SIZE MISMATCH!".
class EditorGridError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class EditorGrid {
  public:
    // Every cell Empty; ids x * height + y. Throws std::invalid_argument for a side below 1 or
    // above MAX_LEVEL_SIDE.
    explicit EditorGrid(VarnFramework::Utils::Math::Point2D size);

    VarnFramework::Utils::Math::Point2D size() const { return size_; }
    // In creation order: x outer, y inner.
    const std::vector<EditorCell>& cells() const { return cells_; }
    // Null outside the grid.
    EditorCell* Cell(VarnFramework::Utils::Math::Point2D position);
    const EditorCell* Cell(VarnFramework::Utils::Math::Point2D position) const;

    // Steps the cell's kind; a resulting Source, Destination or ForcedColor takes `value`.
    void Click(EditorCell& cell, EditorStep step, int value);
    // Every cell becomes Empty.
    void Clear();

    // The grid as a record of the grid's size. Throws EditorGridError for more or fewer than 0 or
    // 2 teleports; the grid stays as it was.
    SerializedLevelModel CreateLevel() const;
    // Clears the grid, then gives each tile record's cell its kind and colour (the twin of a
    // teleport or warp is found again by position; a source of colour 0, as the generator leaves
    // it, takes its tip's colour). Throws EditorGridError "SIZE MISMATCH!" for
    // a record wider or taller than the grid (the grid is then empty).
    void LoadLevel(const SerializedLevelModel& record);

  private:
    VarnFramework::Utils::Math::Point2D size_;
    std::vector<EditorCell> cells_;
};

// The colour value selection: the keys 1 to 5 choose a value, a wheel notch down adds one
// (past MAX_VALUE it wraps to 1), a notch up takes one away (below 1 it wraps to MAX_VALUE);
// a change within GUARD_SECONDS of the previous one is ignored.
struct EditorValueSelection {
    static constexpr int MAX_VALUE = 5;
    static constexpr double GUARD_SECONDS = 0.3;

    int value = 1;
    std::optional<double> lastTimeScroll;

    // `key` is a value key pressed this frame, `wheel` the notches turned this frame (positive
    // up, away from the user). True when the value was changed.
    bool Update(double now, std::optional<int> key, float wheel);
};

// Longest record name.
inline constexpr std::size_t MAX_LEVEL_NAME_LENGTH = 64;

// Throws std::invalid_argument naming the rule unless `name` is 1 to MAX_LEVEL_NAME_LENGTH
// letters, digits, '-' and '_' (so that it is a file name inside the records' folder).
void CheckLevelName(std::string_view name);
