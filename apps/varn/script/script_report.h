// The report a play script ends with: what a player would see on the screen at the end, as one
// JSON object:
//   {"scene":..,"level":"1-1" or null,"levelID":[pack,level] or null,"won":..,"reported":..,
//    "stars":[covered,total],"tips":[{"id":..,"cell":[x,y]}],
//    "tiles":[{"id":..,"cell":[x,y],"value":..(,"value2":..)}],
//    "hint":{"targetTileID":..,"direction":[x,y]} or null,"hints":N or null,"skin":..,
//    "tab":"Gameplay" or null,"windows":[class names, top first],
//    "buttons":[{"name":..,"rect":[x,y,w,h],"interactable":..}],"texts":[..],
//    ("editor":{"name":..,"levelID":..,"value":..,"size":[w,h],
//               "cells":[{"x":..,"y":..,"type":"Source","parameter1":..}]},)"frames":N}
// "editor" only in the level editor's scene; its cells are those that are not Empty.
// "level" names the level as players do ("1-1", "★-2"); "hints" is the player's hint balance.
// Button rectangles are fractions of the screen from its top-left corner (to four places); buttons
// and texts are listed in drawing order.
// Tiles are listed column by column (x, then y); value2 only for multilayer tiles. Without a
// board the board fields are empty: not won, no stars, no tips or tiles, no hint.
#pragma once

#include <nlohmann/json.hpp>

#include "apps/varn/script/scripted_game.h"

namespace varn {

nlohmann::ordered_json ScriptReport(const ScriptedGame& game);

}  // namespace varn
