// The window feature: the window model, the scene's window factory (bound as the value found in
// the scene when binding), the two window signals and the close button's mediator. Initializing
// initializes the window model, which finds the window canvas and the fade layer.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Windows {

class WindowModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::Windows
