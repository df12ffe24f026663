// The tutorial phase feature: FTUEModel and FTUERefreshSignal as single instances.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::FTUE {

class FTUEModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::FTUE
