// The interfaces a component implements to receive pointer events from the EventSystem. A
// component may implement any of them; the event system finds the receiver by walking up from
// the object under the pointer to the first object with an active, enabled component that
// implements the interface, and calls every such component on that object.
#pragma once

#include "platform/input/pointer_event_data.h"

namespace platform {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the receiver of the press when the pointer is released, or when a drag begins on
// another receiver (then with `dragging` set).
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Sent on release when the press receiver is also the click receiver under the pointer and the
// pointer never moved past the drag threshold.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

// The drag receiver is the nearest object implementing this interface.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform
