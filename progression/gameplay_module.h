// The level lifecycle feature: the lifecycle model and the hint switch as single instances, the
// signals around them bound to their commands (see gameplay_commands.h), and the hint switch's
// start. The play screen's views join here as they come.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Gameplay {

class GameplayModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::Gameplay
