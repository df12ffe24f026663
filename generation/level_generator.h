// LevelGenerator grows a complete, solvable level from a parameter set and a 32-bit seed: it draws
// the board size and the number of colours, grows one path per colour by random steps (placing
// forced-colour, multilayer, teleport and warp tiles on the way), turns some plain tiles into
// stars, records every step as the level's solution, empties the board again and runs the level
// checks. The same set and seed always give the same level, whatever was drawn before: a baked
// level is nothing but (set id, seed), rebuilt here every time it is played.
//
// Draw order of one attempt (part of every baked seed): width, height, colour count; then for each
// colour its source pick (only when the board has an empty cell) and its whole path, each step
// drawing the finish test, then (when the step is taken) the kind pick, the target index, and the
// twin index of a teleport or warp; then one draw per star.
//
// One generator serves every set: Initialize before each Generate with another set. An attempt
// runs from seeding to reseeding without yielding; it uses this thread's random source, so one
// generator per thread. After every attempt the source is reseeded from the clock, so that other
// users do not replay the level's draws.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/level_model.h"
#include "generation/level_generator_parameters.h"
#include "generation/level_validators.h"
#include "generation/modular_randomizer.h"
#include "generation/ordered_cell_set.h"

// Milliseconds since 1970-01-01 00:00; the reseed after each attempt reads it.
using GenerationClock = std::function<int64_t()>;
// Counted to the current local time (the wall clock shifted by the local zone's offset).
int64_t SystemClockMilliseconds();

class LevelGenerator {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;

    explicit LevelGenerator(GenerationClock clock = SystemClockMilliseconds);
    LevelGenerator(const LevelGenerator&) = delete;
    LevelGenerator& operator=(const LevelGenerator&) = delete;

    // Keeps the set and rebuilds the level checks from it.
    void Initialize(const LevelGeneratorParameters& parameters);
    // One attempt; null when the level fails a check. Requires Initialize.
    std::unique_ptr<LevelModel> Generate(int32_t seed);

  private:
    // The kinds a step may take, in the order their target lists are kept.
    static constexpr std::array<TileType, 5> STEP_KINDS = {TileType::Standard, TileType::Multilayer,
                                                           TileType::ForcedColor,
                                                           TileType::Teleport, TileType::Warp};

    void InitializeStructures(Point2D size);
    void GeneratePaths();
    Point2D FindIsolatedPosition() const;
    bool HasEmptyNeighbour(Point2D position) const;
    void RecursivlyGeneratePath(TileModel* invoker, int pathCount);
    bool FindPotentialTargets(const TileModel& invoker, int pathCount);
    TileModel* PlaceStep(TileType kind, TileModel& invoker, Point2D target);
    TileModel* PlaceWarp(TileModel& invoker, TipModel& tip, Point2D target);
    TileModel* PlaceMultilayer(TileModel& invoker, TipModel& tip, Point2D target);
    bool IsTeleportPosition(Point2D cell, Point2D excluded) const;
    std::vector<Point2D> FindPossibleTeleportPositions(Point2D excluded) const;
    bool HasTeleportPosition(Point2D excluded) const;
    AdjacentPositions FindPossibleWarpPositions(Point2D position) const;
    void FinishPath(TileModel& finisher);
    void AddStars();
    void InitializeTilesAndTips();

    TileModel* AddFilledTile(TileType kind, Point2D position, int parameter1, int parameter2,
                             const TipModel& tip);
    void RecordMove(const TipModel& tip, const TileModel& source, Point2D direction,
                    const TileModel& destination, const TileModel* secondaryDestination);
    bool IsEmpty(Point2D position) const { return !levelModel->GetTile(position); }
    int CellIndex(Point2D position) const { return position.x * levelSize.y + position.y; }
    int CountEmptyNeighbours(Point2D position) const;
    void MarkFilled(Point2D position);
    std::vector<Point2D>& Targets(TileType kind);

    GenerationClock clock;
    std::unique_ptr<LevelModel> levelModel;
    LevelGeneratorParameters parameters;
    Point2D levelSize;
    int colorCount = 0;
    int tileID = 0;
    ModularRandomizer<TileType> tileTypeRandomizer;
    // Per step kind, in STEP_KINDS order: the cells the current step may go to.
    std::array<std::vector<Point2D>, STEP_KINDS.size()> potentialTargets;
    // Kept up to date by MarkFilled as tiles land on empty cells: the empty cells, the empty
    // cells whose four neighbours are all on the board and empty, and the number of pairs of
    // side-by-side empty cells.
    OrderedCellSet emptyCells;
    OrderedCellSet isolatedCells;
    int emptyPairs = 0;
    // The plain tiles AddStars picks from; a member so that attempts reuse its storage.
    std::vector<Point2D> starCandidates;
    // Where the current path's last recorded step started; minusOne before its first step.
    Point2D leftPosition;
    LevelValidators levelValidators;
    bool finalValidator = true;
};
