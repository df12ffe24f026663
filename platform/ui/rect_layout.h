// The layout rule of interface rectangles, in canvas units with y up. A rectangle's anchors are
// two points in its parent, as fractions of the parent's size; its size is the distance between
// them plus `sizeDelta`; its pivot (a fraction of its own size) sits at the point between the
// anchors given by the pivot, moved by `anchoredPosition`. Equal anchors give a fixed size;
// anchors (0, 0) and (1, 1) with no delta fill the parent.
#pragma once

#include "platform/render/geometry.h"
#include "platform/render/renderer.h"

namespace platform {

struct RectAnchoring {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

RectF LayoutRect(const RectF& parent, const RectAnchoring& anchoring);

enum class ScreenMatchMode {
    // The width's ratio when `matchWidthOrHeight` is 0, the height's when 1, their geometric
    // blend between.
    MatchWidthOrHeight,
    // The smaller ratio: the whole reference area fits on any screen, and the canvas grows in the
    // other direction (a portrait layout in a wide window, or on a tall phone).
    Expand,
};

// How much a canvas laid out for `reference` is scaled on `screen`; 1 for an empty screen.
float CanvasScaleFactor(PixelSize screen, Vector2 reference, ScreenMatchMode mode,
                        float matchWidthOrHeight = 0);

}  // namespace platform
