// The placeholder main scene until the real screens arrive: a calm board of a few coloured paths
// with a hint arrow and a sparkling star, the title, and a tab bar of icons inside the safe area.
#pragma once

namespace platform {
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

inline constexpr const char* DEMO_SCENE = "Main";

// Registers the scene under DEMO_SCENE; `graphics` must outlive the scene manager's use of it.
void RegisterDemoScene(platform::SceneManager& scenes, const platform::Graphics& graphics);

}  // namespace varn
