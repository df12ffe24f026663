// The play screen's interface in the main scene, built on the shell's gameplay screen: the level's
// name and stars at the top, the board's free area (GameplaySafeArea), the button bar (restart,
// hints) above the tab bar, and the full-screen continue control of a won level. Also registers
// the built-in templates of the result window and the loading overlay.
//
// Called by the main scene's builder after the shell; `graphics` must outlive the scene.
#pragma once

namespace platform {
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

void BuildPlayScreen(platform::SceneManager& scenes, const platform::Graphics& graphics);

}  // namespace varn
