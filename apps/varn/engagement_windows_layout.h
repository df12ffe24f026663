// The look of the engagement windows, each a title, a line and two buttons: the quit confirmation
// (quit, or play on) and the rating prompt (rate, or not now); the hidden try-quit button on
// the gameplay screen that the back key presses there; and the back-to-game banner.
#pragma once

namespace platform {
class GameObject;
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

// Makes the windows' templates the game's built-in ones, replacing those of an earlier run of the
// main scene (their sprites are copied from `graphics`).
void RegisterEngagementWindows(const platform::Graphics& graphics);

// The try-quit button under `gameplayScreen`: nothing drawn, only answering the back key.
void AddTryQuitGameButton(platform::GameObject& gameplayScreen);

// The back-to-game banner, on a canvas of its own between the screens and the tab bar, just above
// the tab bar (hidden, it lies behind it): a press takes the player back to the game, its cross
// only puts it away.
void AddBackToGameBanner(platform::SceneManager& scenes, const platform::Graphics& graphics);

}  // namespace varn
