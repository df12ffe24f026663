// The back-to-game feature: binds its model and its two signals, maps the banner and its buttons,
// and starts the model. The tab and level-pack signals it listens to are bound by their modules.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::BackToGame {

class BackToGameModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::BackToGame
