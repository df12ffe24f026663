// The level packs tab's views: the factories of pack cards and level buttons (found in the
// scene and bound as values) and the mediator of every view of the pack list, the pack panel and
// its buttons. A scene without the factories logs an error and mediates nothing of the list.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::LevelPacks {

class LevelPackScreensModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::LevelPacks
