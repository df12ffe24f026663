// The rectangle of an interface element, laid out in its parent's rectangle by anchors, pivot,
// anchored position and size delta (see rect_layout.h). The object's Transform adds to it: its
// local position moves the element further (animations slide windows with it), its local scale
// scales the element and its children about the pivot, and its rotation turns the element's own
// drawing about its pivot (children are not carried round). The parent rectangle is the nearest
// parent's RectTransform, or the canvas for an element right under one, or the screen.
#pragma once

#include "platform/render/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_layout.h"

namespace platform {

// Where an element's local units land on screen. Local units grow up and right from the pivot;
// the screen counts pixels from its top-left corner, down: screen x = origin.x + scale.x * x,
// screen y = origin.y - scale.y * y. `local` is the element's rectangle, its pivot at 0.
struct UiFrame {
    Vector2 origin;
    Vector2 scale{1, 1};
    RectF local;

    Vector2 ToScreen(Vector2 p) const {
        return {origin.x + scale.x * p.x, origin.y - scale.y * p.y};
    }
    // In screen pixels, from its top-left corner.
    RectF ScreenRect() const {
        const Vector2 topLeft = ToScreen({local.x, local.MaxY()});
        return {topLeft.x, topLeft.y, local.w * scale.x, local.h * scale.y};
    }
};

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    RectAnchoring anchoring() const {
        return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    }
    // The rectangle in its own units, the pivot at the origin.
    RectF rect() const { return Frame().local; }
    RectF ScreenRect() const { return Frame().ScreenRect(); }
    UiFrame Frame() const;

    // The lower-left and upper-right corners relative to the anchors; setting one keeps the other.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Anchors (0, 0)–(1, 1) and no offsets: fills the parent.
    void Stretch();
};

// The frame of `child`, laid out in its parent's frame.
UiFrame ChildFrame(const UiFrame& parent, const RectTransform& child);

}  // namespace platform
