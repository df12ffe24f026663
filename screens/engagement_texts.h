// The keys of the words the engagement windows show (the quit confirmation and the rating
// prompt) and the back-to-game banner's; their texts in every language are in content/languages.
#pragma once

namespace VarnFramework::Engagement::Texts {

inline constexpr const char* QUIT_TITLE = "IDS_QUIT_TITLE";
inline constexpr const char* QUIT_BODY = "IDS_QUIT_BODY";
inline constexpr const char* QUIT_CONFIRM = "IDS_QUIT_CONFIRM";
inline constexpr const char* QUIT_STAY = "IDS_QUIT_STAY";

inline constexpr const char* RATER_TITLE = "IDS_RATER_TITLE";
inline constexpr const char* RATER_BODY = "IDS_RATER_BODY";
inline constexpr const char* RATER_RATE = "IDS_RATER_RATE";
inline constexpr const char* RATER_LATER = "IDS_RATER_LATER";

inline constexpr const char* BACK_TO_GAME = "IDS_BACK_TO_GAME";

}  // namespace VarnFramework::Engagement::Texts
