// The look of the economy's windows: the daily bonus (title, the day's number, the row of day
// markers on its bar, the reward with its burst circle, the claim button) and the no-hints window
// (title, a line, the marketplace and watch-advert buttons); and the main scene's reward factory,
// whose two templates draw a hints reward (a bulb and "x3") and a skin reward (the skin's
// picture). Read right to left, the windows stand mirrored: the days run from the right, the
// no-hints window's buttons change sides.
#pragma once

namespace platform {
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

// Makes the windows' templates the game's built-in ones, replacing those of an earlier run of the
// main scene (their sprites are copied from `graphics`).
void RegisterEconomyWindows(const platform::Graphics& graphics);

// The DailyBonusRewardFactory object of the main scene.
void AddDailyBonusRewardFactory(platform::SceneManager& scenes, const platform::Graphics& graphics);

}  // namespace varn
