// The look of the engagement windows: the quit confirmation (a title, a line, a confirm button and
// a button to stay) and the hidden try-quit button on the gameplay screen that the back key
// presses there.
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
