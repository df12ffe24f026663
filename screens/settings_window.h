// The settings window: the two sound switches (SfxToggle, MusicToggle) and a close button, with
// room for more switches below them. Its layout is its window template (settings_layout.h); the
// switches' mediators keep them showing the stored states.
#pragma once

#include "framework/window.h"

namespace VarnFramework::Settings {

class SettingsWindow final : public Windows::Window {};

}  // namespace VarnFramework::Settings
