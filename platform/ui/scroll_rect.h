// A scroll area: its `content` rectangle slides inside this element's rectangle (the viewport)
// when a finger drags it, and goes on sliding after the finger lifts with a velocity that decays
// (inertia: `decelerationRate` of the velocity is left after a second). At the ends, Elastic
// content follows a finger dragging past an end with more and more resistance (never farther
// than the viewport's size) and, once let go, springs back in about `elasticity` seconds; a fling
// runs on past the end and springs back the same way. Clamped content stops at the ends. Either
// way at rest it leaves no gap at either end. Only the enabled axes move. Put a RectMask2D on the
// same object to clip the content to the viewport.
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
    enum class MovementType { Elastic, Clamped };

    RectTransform* content = nullptr;  // set in the scene
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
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
    // The content's top-left corner in pixels.
    Vector2 ContentCorner() const;
    // Elastic: puts the content where the finger has taken it since the drag began, with the
    // part past an end shortened.
    void FollowFinger();
    // Elastic, after the finger lifted: slides on with the velocity, and springs back from past
    // an end.
    void Glide(float dt);

    Vector2 velocity;
    bool dragging = false;
    // Elastic: the content's corner when the drag began and the finger's way since.
    Vector2 dragStart;
    Vector2 dragWay;
};

}  // namespace platform
