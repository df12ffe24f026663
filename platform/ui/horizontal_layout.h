// A row layout: places the active children of its object side by side, `spacing` apart, the row
// centred on its object, each child keeping its own width and vertical placement; a child that is
// hidden leaves no gap, so a lone child stands in the middle. Rebuilt after every frame, so a child
// hidden or shown in a frame is in place when it is drawn; Rebuild() does it at once.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class HorizontalLayout : public Component {
  public:
    float spacing = 0;

    void Rebuild();

  protected:
    void Awake() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
};

}  // namespace platform
