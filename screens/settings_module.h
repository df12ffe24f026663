// The settings feature: maps the home screen's SettingsButton and the settings window's two sound
// switches to their mediators. The audio module must come first (the switches use its settings
// model), and so must the window module.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Settings {

class SettingsModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::Settings
