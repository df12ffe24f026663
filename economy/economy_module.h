// The economy feature: the skin catalogue's class, the EconomyModel as a single instance, and a
// change of skin handed to the board (SetVarnApiCurrentSkinCommand) before the level restarts in
// it (RestartGameplayCommand). The model is made when the module initializes, so its stored skin
// reaches the board before the first level loads.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Economy {

class EconomyModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::Economy
