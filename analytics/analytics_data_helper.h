// What the analytics commands share between signals: where the level being loaded was started
// from, and the tab shown before the current one. Whoever starts a level sets gameStartSource
// first; nothing resets it, so a later load that sets none reports the last source. The values
// live in memory only and take their first values again when a context maps its bindings (a new
// launch). Main thread only.
#pragma once

#include <string>

#include "framework/tab_signals.h"

namespace VarnFramework::Analytics {

enum class GameStartSource {
    AppStart = 0,
    LevelButton = 1,
    GameplayRestart = 2,
    ResultRestart = 3,
    ResultContinue = 4,
    ResultPlayStar = 5,
};

// "AppStart", "LevelButton", ...; "Unknown" for any other value.
std::string GameStartSourceName(GameStartSource source);

struct AnalyticsDataHelper {
    static inline GameStartSource gameStartSource = GameStartSource::AppStart;
    static inline Tabs::TabType previousTab = Tabs::TabType::Gameplay;

    static void Reset() {
        gameStartSource = GameStartSource::AppStart;
        previousTab = Tabs::TabType::Gameplay;
    }
};

}  // namespace VarnFramework::Analytics
