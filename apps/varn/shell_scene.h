// The application shell of the main scene: what every screen and window of the game stands on.
//  - The row of three screens under the tab container, in this order: level packs, gameplay,
//    marketplace. The side screens hold their title and a placeholder line until their features
//    fill them; the gameplay screen shows the board camera's picture in its raw image and lets
//    touches through to the board.
//  - The tab bar at the bottom: one toggle per screen, each with its drawn icon; the gameplay
//    toggle carries the back handler that brings a side screen back to the gameplay screen.
//  - The window canvas over everything: the fade layer (with its back handler) and the windows;
//    and the window factory beside it, listing the shell's own window (MessageWindow).
//
// Built by the main scene's builder; like the rest of the main scene it is kept across the board
// scene's loads.
#pragma once

namespace platform {
class GameObject;
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

// Root canvases in drawing order: the screens, the tab bar, the windows.
inline constexpr int SCREENS_CANVAS_ORDER = 0;
inline constexpr int TAB_BAR_CANVAS_ORDER = 50;
inline constexpr int WINDOW_CANVAS_ORDER = 100;

// `graphics` must outlive the scene.
void BuildShell(platform::SceneManager& scenes, const platform::Graphics& graphics);

// The part of a side screen (level packs, marketplace) inside the screen's safe area, where its
// title and whatever a player reads or touches go; the screen's background runs under the
// margins. The screen itself when it has no such part.
platform::GameObject& SideScreenSafeArea(platform::GameObject& screen);

// Opens the window that lists the desktop keys (the K key); nothing outside the main scene.
void ShowKeysHelp(platform::SceneManager& scenes);

}  // namespace varn
