// One won level, as the lifecycle model records it and the result window shows it. Made at the
// win; the star-pack part is filled in when the win is recorded (SaveLevelCompletedCommand).
#pragma once

namespace VarnFramework::Gameplay {

// How the win moved the star pack's progress bar.
struct StarLevelWinData {
    int startValue = 0;   // stars inside the current star span before the win
    int endValue = 0;     // after the win; the whole span when a star level was unlocked
    int totalValue = 0;   // size of the span before the win
    int starLevelID = -1; // the star level that has just become current; -1 when none
};

struct GameplayWinData {
    int packID = -1;
    int levelID = -1;
    int stars = 0;       // covered on the board at the win
    int totalStars = 0;  // star tiles on the board
    StarLevelWinData starLevelWinData;
};

}  // namespace VarnFramework::Gameplay
