// The look of the engagement windows, each a title, a line and two buttons: the quit confirmation
// (quit, or play on) and the rating prompt (rate, or not now); and the hidden try-quit button on
// the gameplay screen that the back key presses there.
#pragma once

namespace platform {
class GameObject;
class Graphics;
}  // namespace platform

namespace varn {

// Makes the windows' templates the game's built-in ones, replacing those of an earlier run of the
// main scene (their sprites are copied from `graphics`).
void RegisterEngagementWindows(const platform::Graphics& graphics);

// The try-quit button under `gameplayScreen`: nothing drawn, only answering the back key.
void AddTryQuitGameButton(platform::GameObject& gameplayScreen);

}  // namespace varn
