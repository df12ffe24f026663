// What a pointer handler is told about one pointer (a finger or the mouse): where it is, where
// it was pressed, whether it is dragging, and which objects received its press and its drag.
// Screen positions are pixels from the top-left corner of the screen.
//
// Lifetime: passed by reference for the length of one handler call; the object pointers are
// valid only during that call.
#pragma once

#include "platform/scene/math.h"

namespace platform {

class GameObject;

// Which mouse button pressed the pointer; a finger is the left button.
enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;          // since this pointer's previous event
    Vector3 worldPosition;  // `position` through the event system's camera (z = 0), if it has one
    // Set once the pointer has moved the drag threshold away from where it was pressed; from
    // then on the press no longer counts as a click.
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerPress = nullptr;  // the receiver of the press, if any
    GameObject* pointerDrag = nullptr;   // the receiver of drag events, if any
    GameObject* hitObject = nullptr;     // the object under the pointer at press or release
};

}  // namespace platform
