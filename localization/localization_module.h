// The localization feature's module: binds the game's one LocalizationModel (its language files
// and the device's language) for the features that turn keys into texts.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Localization {

class LocalizationModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace VarnFramework::Localization
