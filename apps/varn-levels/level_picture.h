// Pictures of a level with its stored solution, for the level tool: a text grid for terminals and
// an SVG drawing (tiles, special tiles, sources, destinations, and the solution paths drawn
// faintly). Both read the solution from the level's hints; the board's fill state is ignored.
#pragma once

#include <string>

#include "core/level_model.h"

// One cell per three characters, north at the top, with a legend line below.
std::string LevelText(const LevelModel& level);

std::string LevelSvg(const LevelModel& level);
