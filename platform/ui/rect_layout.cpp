/*
 * Computes where a rectangle lies in its parent and how much a canvas is scaled for a screen. Both
 * results depend on the arguments alone, and a rectangle's two axes are laid out separately by one
 * rule.
 */
#include "platform/ui/rect_layout.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// One axis: returns the start and the length.
std::pair<float, float> LayoutAxis(float parentStart, float parentLength, float anchorMin,
                                   float anchorMax, float pivot, float position, float delta) {
    const float a0 = parentStart + parentLength * anchorMin;
    const float a1 = parentStart + parentLength * anchorMax;
    const float length = a1 - a0 + delta;
    // With parent 200 + 800, anchors and pivot 1 and delta 120, the pivot is at 1000 and the start
    // at 880.
    const float pivotAt = a0 + (a1 - a0) * pivot + position;
    return {pivotAt - length * pivot, length};
}

}  // namespace

RectF LayoutRect(const RectF& parent, const RectAnchoring& a) {
    const auto [x, w] = LayoutAxis(parent.x, parent.w, a.anchorMin.x, a.anchorMax.x, a.pivot.x,
                                   a.anchoredPosition.x, a.sizeDelta.x);
    const auto [y, h] = LayoutAxis(parent.y, parent.h, a.anchorMin.y, a.anchorMax.y, a.pivot.y,
                                   a.anchoredPosition.y, a.sizeDelta.y);
    return {x, y, w, h};
}

float CanvasScaleFactor(PixelSize screen, Vector2 reference, ScreenMatchMode mode, float match) {
    // Keeps zero out of the divisions and logarithms below.
    if (screen.width <= 0 || screen.height <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    if (mode == ScreenMatchMode::Expand) {
        return std::min(screen.width / reference.x, screen.height / reference.y);
    }
    const float logWidth = std::log2(screen.width / reference.x);
    const float logHeight = std::log2(screen.height / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: double width and half height give 1 and -1,
    // so t = 0.5 yields scale 1.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace platform
