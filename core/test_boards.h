// Test support: small boards drawn as text, for the rules tests, the property test and the
// benchmarks. Not part of the game.
//
// Rows are listed north first (the last row is y = 0); each character is one cell:
//   .  standard     #  hole        *  star        M  multilayer
//   a-i  source of colour 1-9, with a tip on it    A-I  destination of colour 1-9
//   1-9  forced colour
//   T U V  teleport pairs: the two cells with the same letter are twins
//   > < ^ v  warp leaving in that direction; the k-th '>' pairs with the k-th '<', the k-th '^'
//            with the k-th 'v' (cells counted x outer, y inner)
// Tile ids are x * height + y. Tips are added by colour (then x, y); with one source per colour,
// the tip of colour c has id c - 1.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/level_model.h"

std::unique_ptr<LevelModel> BoardFromPicture(const std::vector<std::string>& rows);

// The id of the tile at (x, y) of a board made by BoardFromPicture.
int TileIdAt(const LevelModel& level, int x, int y);

// One step of a scripted play: tip id and one of 'N', 'E', 'S', 'W'.
using ScriptedStep = std::pair<int, char>;
VarnFramework::Utils::Math::Point2D DirectionOf(char compass);

// Plays the steps on a copy of the level and stores them as the level's hints (its solution).
// Throws std::logic_error when a step is not allowed.
void StoreSolution(LevelModel& level, const std::vector<ScriptedStep>& steps);
