// The settings feature: maps the home screen's SettingsButton and the settings window's switches
// (two for sound, one for the colour symbols) to their mediators, and binds the colour-symbols
// model, which initializing hands to the board. The audio module must come first (the sound
// switches use its settings model), and so must the window module.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Settings {

class SettingsModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::Settings
