// The look of the settings window and of the button that opens it. The window is a panel with its
// title, one row per switch (a label on the left, a sliding switch on the right) and a close
// button in its top corner; the panel grows with its rows, so a further switch is one more entry
// in the row list of settings_window_layout.cpp.
#pragma once

namespace platform {
class GameObject;
class Graphics;
}  // namespace platform

namespace varn {

// Makes the settings window's template the game's built-in one, replacing the template of an
// earlier run of the main scene (its sprites are copied from `graphics`).
void RegisterSettingsWindow(const platform::Graphics& graphics);

// The gear button that opens the window, in the top-right corner of `parent` (the home screen).
void AddSettingsButton(platform::GameObject& parent, const platform::Graphics& graphics);

}  // namespace varn
