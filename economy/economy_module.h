// The economy feature: the classes of the skin catalogue and of the skins' colour schemes, the
// EconomyModel as a single instance, and a change of skin handed to the board
// (SetVarnApiCurrentSkinCommand) before the level restarts in it (RestartGameplayCommand). When
// the module initializes it hands the colour schemes asset to the board (VarnApi, taken back when
// the module goes) and makes the model, so the stored skin and its colours reach the board before
// the first level loads.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Economy {

class EconomyModule final : public Context::ContextModule {
  public:
    ~EconomyModule() override;
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::Economy
