// The finger strokes that play a level's stored solution: one drag per tip from its start cell
// along its solution, split where the finger cannot go on. A teleport step ends the drag on the
// entry tile (the board ends the drag there) and the next one starts on the twin; a warp step is
// a drag of its own from the warp tile one cell off the edge, and play goes on from the partner.
// The board's test driver, the benchmarks and scripted play all play solutions through these.
#pragma once

#include <vector>

#include "core/level_model.h"
#include "core/point2d.h"

// Cells the finger passes through, in order; at least two.
using Stroke = std::vector<VarnFramework::Utils::Math::Point2D>;

// Tip by tip in the level's tip order. Precondition: the tips stand where their solutions start.
// Throws std::runtime_error when a stored step names a tile the level does not have.
std::vector<Stroke> SolutionStrokes(const LevelModel& level);
// The strokes of the first `moveCount` steps of one tip's solution; none for a tip without one.
std::vector<Stroke> TipSolutionStrokes(const LevelModel& level, int tipID, int moveCount);
