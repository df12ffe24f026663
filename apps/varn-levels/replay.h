// Replaying a list of operations on a level, as `play`, `hint` and `show` take them:
//   TIP:D      step tip TIP in direction D (N, E, S or W)
//   undo:TIP   take back the tip's last step
//   click:TILE cut the path on tile TILE back to it
// and the JSON the tool prints for a board and a hint.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/gameplay_model.h"
#include "core/hint_data.h"
#include "core/play_record.h"

// The tool's operations are a play record's, at frame 0 (a click is a cut).
using Operation = PlayOperation;

// One operation; throws UsageError naming what is wrong.
Operation ParseOperation(const std::string& text);
// A comma-separated list; throws UsageError naming the operation by its position.
std::vector<Operation> ParseOperations(const std::string& list);

// {"won":..,"points":[covered,total],"tips":[..],"tiles":[..],"refused":[..]}
nlohmann::ordered_json BoardJson(const GameplayModel& rules, const std::vector<int>& refused);
// {"targetTileID":..,"direction":[x,y],"size":..} or null.
nlohmann::ordered_json HintJson(const std::optional<HintData>& hint);
