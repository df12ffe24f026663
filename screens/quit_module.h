// The quit feature: maps TryQuitGameButon and CloseAppButton to their mediators. The window and
// tab modules must come first (the try button opens a window and follows the screen changes).
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Quit {

class QuitModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::Quit
