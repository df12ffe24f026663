// A scroll area: its `content` rectangle slides inside this element's rectangle (the viewport)
// when a finger drags it, goes on sliding after the finger lifts with a velocity that decays
// (inertia: `decelerationRate` of the velocity is left after a second), and stops at the edges:
// the content never leaves a gap at either end. Only the enabled axes move. Put a RectMask2D on
// the same object to clip the content to the viewport.
//
// The scroll position is 0..1 on each axis: x 0 shows the content's left end, 1 its right end;
// y 0 its bottom, 1 its top. Content no larger than the viewport sits at its start (left, top)
// and reads 0 on x and 1 on y.
//
// Drags reach the area through the event system: it is the nearest drag handler above whatever
// the finger lands on, buttons in the content included.
#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    RectTransform* content = nullptr;  // set in the scene
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Pixels per second, screen axes (y down).
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

  protected:
    void LateUpdate() override;

  private:
    // How far the content reaches past the viewport on each axis, in pixels (0 when it fits).
    Vector2 Overflow() const;
    // Moves the content by a screen offset on the enabled axes, then back inside its bounds;
    // gives the part of the offset the bounds took away.
    Vector2 MoveBy(Vector2 pixels);
    Vector2 ClampOffset() const;
    void Shift(Vector2 pixels);

    Vector2 velocity;
    bool dragging = false;
};

}  // namespace platform
