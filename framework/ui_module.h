// The interface feature: it makes the colour theme (UIColorConfig) a known configuration class,
// so its asset loads with the others.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::UI {

class UIModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::UI
