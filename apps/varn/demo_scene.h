// The placeholder main scene until the real screens arrive: a calm board of a few coloured paths
// with a hint arrow and a sparkling star, the title, and a tab bar of icons inside the safe area.
#pragma once

namespace platform {
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

// Fills the scene being built (the main scene, beside its context).
void BuildDemoScene(platform::SceneManager& scenes, const platform::Graphics& graphics);

}  // namespace varn
