// Scales a canvas so that a layout made for the reference resolution (a portrait phone,
// 1080 x 1920) keeps its proportions on any screen. Put it on the canvas's object.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect_layout.h"

namespace platform {

class CanvasScaler : public Component {
  public:
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // used by MatchWidthOrHeight only

    float ScaleFactor() const;
};

}  // namespace platform
