// The board as text, one character per cell, for `show`. With colour on, paths, tips and
// colour-locked tiles are drawn in their colours with ANSI escapes.
//
//   0-9  a tip, by id (@ from 10 on)     a-z  a tile filled by that colour
//   .    empty tile      *  star          M    multilayer (+ when both layers are filled)
//   T    teleport        ^ > v <  warp    A-Z  destination of that colour
//   !    forced colour (the legend names its colour)   (blank)  hole
#pragma once

#include <string>

#include "core/gameplay_model.h"

std::string DrawBoard(const GameplayModel& rules, bool colour);
// What each symbol means, the tips and their colours, and the forced-colour tiles.
std::string DrawLegend(const GameplayModel& rules, bool colour);
// The id of every tile, in the board's layout, for click:ID.
std::string DrawTileIds(const LevelModel& level);
// "a" for colour 1, "b" for 2, ...
std::string ColourName(int value);
