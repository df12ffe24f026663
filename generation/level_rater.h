// LevelRater: how hard a level is to solve, measured without its stored solution. A plain search
// of our own plays the board: it takes forced moves first (a tip stepping onto its own
// destination, or a tip with only one step that keeps every destination reachable), and branches
// only when no move is forced, on the tip with the fewest such steps, nearest the goal first.
// Visited positions are remembered, so the search ends; it gives up after `nodeLimit` positions.
// The same level always gets the same rating.
#pragma once

#include <cstdint>

#include "core/level_model.h"

struct LevelRating {
    bool solved = false;
    // Positions the search expanded: its effort.
    int64_t searchNodes = 0;
    // Steps of the solution found, and how many of them were forced.
    int steps = 0;
    int forcedSteps = 0;
    int colors = 0;
    // Steps of the longest path of the solution found.
    int longestPath = 0;
    int width = 0;
    int height = 0;
    // Positions where the search had to choose: along the solution, and in all.
    int solutionBranches = 0;

    double ForcedShare() const { return steps ? static_cast<double>(forcedSteps) / steps : 1.0; }
    // One number per level, rising with the choices a player has to make and the effort of
    // the search: log2 of the search effort plus the choices along the solution.
    double Difficulty() const;
    // Every step was forced: a player never has to think.
    bool ForcedOnly() const { return solved && forcedSteps == steps; }
};

inline constexpr int64_t DEFAULT_RATING_NODE_LIMIT = 200000;

LevelRating RateLevel(const LevelModel& level, int64_t nodeLimit = DEFAULT_RATING_NODE_LIMIT);
