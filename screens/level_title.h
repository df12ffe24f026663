// The level's name as players see it on the play screen and the result window: a catalogue
// level's own ("1-4", "★-2"), the daily puzzle's title while it is played ("Daily 2026-12-24"),
// or "Random level" for a generated one, in the player's language.
#pragma once

#include <string>

#include "progression/gameplay_signals.h"

namespace VarnFramework::Gameplay {

std::string LevelTitle(const Level& level);

}  // namespace VarnFramework::Gameplay
