// The no-hints feature: an empty balance's ShowNoHintsSignal opens the no-hints window, whose two
// buttons get their mediators. The window, tab, economy and ads modules must come first.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::NoHints {

class NoHintsModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::NoHints
