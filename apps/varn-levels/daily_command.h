// The level tool's daily command: the daily puzzle of a date, printed as the generate command
// prints a level, so anyone can check a day's puzzle without the game.
#pragma once

#include "apps/varn-levels/command.h"

// daily [--date YYYY-MM-DD] [--format json|text|svg] [--params-dir DIR]
// Without --date, today in the machine's local time zone. The JSON is the level record with a
// "daily" member ({date, parametersID, levelNumber, seed}) that record readers ignore; the text
// picture opens with one line naming the same; the SVG is the picture alone.
int DailyCommand(const CommandContext& context);
