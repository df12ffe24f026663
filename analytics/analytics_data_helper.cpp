/*
 * Turns a start source into the fixed text that the "GameStart" event reports.
 */
#include "analytics/analytics_data_helper.h"

namespace VarnFramework::Analytics {

std::string GameStartSourceName(GameStartSource source) {
    switch (source) {
        case GameStartSource::AppStart:
            return "AppStart";
        case GameStartSource::LevelButton:
            return "LevelButton";
        case GameStartSource::GameplayRestart:
            return "GameplayRestart";
        case GameStartSource::ResultRestart:
            return "ResultRestart";
        case GameStartSource::ResultContinue:
            return "ResultContinue";
        case GameStartSource::ResultPlayStar:
            return "ResultPlayStar";
    }
    // Reached only by a value outside the enumerators. With no default case above, compilers can
    // warn when a new enumerator has no name here.
    return "Unknown";
}

}  // namespace VarnFramework::Analytics
