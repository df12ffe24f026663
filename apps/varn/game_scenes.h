// The scenes of the game and the order they come in: the first scene "loading" sends a player who
// has not yet accepted to the consent scene "GDPR", everyone else straight to the main scene
// "AppodealDemo", which holds the application context.
//
// The consent screen says what the game keeps and sends (progress on the device, anonymous
// analytics events); its accept button stores a non-zero "result_gdpr" and loads the main scene;
// its link opens the privacy text over the screen.
#pragma once

#include <functional>

namespace platform {
class Graphics;
class Scene;
class SceneManager;
}  // namespace platform

namespace varn {

inline constexpr const char* FIRST_SCENE = "loading";
inline constexpr const char* CONSENT_SCENE = "GDPR";
inline constexpr const char* MAIN_SCENE = "AppodealDemo";

// What the main scene shows besides its context (the screens that exist so far).
using MainSceneContent = std::function<void(platform::Scene&)>;

// Registers the three scenes; `graphics` must outlive the scene manager's use of it.
void RegisterGameScenes(platform::SceneManager& scenes, const platform::Graphics& graphics,
                        MainSceneContent mainContent);

}  // namespace varn
