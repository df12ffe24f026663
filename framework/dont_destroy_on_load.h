// Marks its object, when created, to survive scene changes. Only a root object can be kept; the
// scene manager refuses any other with a warning.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace VarnFramework {

class DontDestroyOnLoad final : public platform::Component {
  protected:
    void Awake() override { scenes().DontDestroyOnLoad(gameObject()); }
};

}  // namespace VarnFramework
