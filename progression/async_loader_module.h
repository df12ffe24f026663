// The loading overlay feature: its two signals, raised by the level lifecycle while a board scene
// loads.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::AsyncLoader {

class AsyncLoaderModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::AsyncLoader
