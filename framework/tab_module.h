// The tab feature: the tab model, the three screen signals (ShowTabSignal runs ShowTabCommand),
// the tab bar's mediator and the toggles' two mediators, TabToggleMediator first. The level-pack
// signals the toggles listen to are bound here when the level-pack feature has not bound them.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Tabs {

class TabModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::Tabs
