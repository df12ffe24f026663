// A column layout: places the active children of its object one under the other from its top,
// `spacing` apart inside `padding`, each keeping its own height and horizontal anchoring, and
// makes its own rectangle exactly as tall as the column (so a scroll area knows how far its
// content reaches). Rebuilt after every frame, so children added, removed or resized in a frame
// are in place when it is drawn; Rebuild() does it at once. Its own anchors must not stretch it
// vertically (its height is its size).
#pragma once

#include "platform/scene/component.h"

namespace platform {

class VerticalLayout : public Component {
  public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    void Rebuild();

  protected:
    void Awake() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
};

}  // namespace platform
