// A canvas: the root of an interface tree drawn over the world, in its own units scaled to the
// screen. A root canvas (one with no canvas above it) covers the whole screen; its size in canvas
// units is the screen's divided by its scale factor, which a CanvasScaler on the same object sets
// from a reference resolution (without one it is 1). Root canvases draw in `sortingOrder`, equal
// orders in creation order. A canvas below another one is laid out like any element; disabling
// any canvas component hides its tree and keeps touches from it.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Canvas : public Component {
  public:
    int sortingOrder = 0;

    // Pixels per canvas unit; a canvas inside another takes its root canvas's.
    float scaleFactor() const;
    // The size in canvas units: the screen's for a root canvas, its rectangle's inside another.
    Vector2 size() const;
    // The top-most canvas above this one, or this one.
    const Canvas& rootCanvas() const;
    bool isRootCanvas() const;
    // The frame of a root canvas: centred on the screen.
    UiFrame RootFrame() const;
};

}  // namespace platform
