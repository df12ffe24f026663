// The application shell of the main scene: what every screen and window of the game stands on.
// For now the window canvas: a canvas drawn over everything else, holding the fade layer (with
// its back handler) and, above it, the windows; and the window factory beside it.
//
// Built by the main scene's builder; like the rest of the main scene it is kept across the board
// scene's loads.
#pragma once

namespace platform {
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

// The window canvas draws over every screen canvas.
inline constexpr int WINDOW_CANVAS_ORDER = 100;

// `graphics` must outlive the scene.
void BuildShell(platform::SceneManager& scenes, const platform::Graphics& graphics);

}  // namespace varn
