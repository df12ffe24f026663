// The level packs feature: the catalogue asset's class, the player's progress through the
// numbered packs and the star pack. Both models are single instances of the context; the pack
// screens add their views here when they come.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::LevelPacks {

class LevelPacksModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::LevelPacks
