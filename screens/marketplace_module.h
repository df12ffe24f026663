// The marketplace feature: a skin button's press (ToggleSkinSignal) runs ToggleSkinCommand; the
// skin buttons, the skin pictures and the framework camera get their mediators; the scene's skin
// pictures are bound when the scene has them. The economy, window and tab modules must come first.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Marketplace {

class MarketplaceModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::Marketplace
