// The level lifecycle feature: the lifecycle model and the hint switch as single instances, the
// signals around them bound to their commands (progression/gameplay_commands.h), the play
// screen's views mapped to their mediators (gameplay_ui_mediators.h), and the hint switch's start.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Gameplay {

class GameplayModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::Gameplay
