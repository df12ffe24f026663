// The words the engagement windows show (the quit confirmation and the rating prompt), kept
// together so that they are translated in one place.
#pragma once

namespace VarnFramework::Engagement::Texts {

inline constexpr const char* QUIT_TITLE = "Leave Varn?";
inline constexpr const char* QUIT_BODY = "Your progress is saved.";
inline constexpr const char* QUIT_CONFIRM = "Quit";
inline constexpr const char* QUIT_STAY = "Play on";

inline constexpr const char* RATER_TITLE = "Enjoying Varn?";
inline constexpr const char* RATER_BODY =
    "A rating in the store helps other players find the game.";
inline constexpr const char* RATER_RATE = "Rate";
inline constexpr const char* RATER_LATER = "Not now";

}  // namespace VarnFramework::Engagement::Texts
