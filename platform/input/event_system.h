// Routes pointer input to the scene. Pointer presses, moves and releases, the back key and focus
// changes are queued as they arrive and dispatched once per frame, at the start of
// Engine::Step, in arrival order.
//
// A pointer goes to the element on top: first the interface layer's hit testers, in the order
// added; when none catches the point, the 2D colliders under it (see collider_2d.h), converted
// through the camera. A press goes to the nearest IPointerDownHandler (or IPointerClickHandler)
// from the object hit upwards; drag events to the nearest IDragHandler. Moving the pointer the
// drag threshold away from its press begins a drag and rules out a click.
//
// Lifetime: owned by the engine; hit testers and the camera are borrowed (see hit_testing.h).
#pragma once

#include <map>
#include <vector>

#include "platform/input/hit_testing.h"
#include "platform/input/pointer_event_data.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace platform {

class GameObject;
class SceneManager;

class EventSystem {
  public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10;  // pixels

    explicit EventSystem(SceneManager& scenes) : scenes_(scenes) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float dragThreshold() const { return dragThreshold_; }
    // A negative threshold is refused with an error line.
    void SetDragThreshold(float pixels);

    // Null: colliders are not hit and world positions stay 0.
    void SetCamera(const IScreenToWorld* camera) { camera_ = camera; }
    const IScreenToWorld* camera() const { return camera_; }
    void AddHitTester(const IPointerHitTester* tester);
    void RemoveHitTester(const IPointerHitTester* tester);

    // Queued for the next dispatch.
    void PointerDown(Vector2 screenPoint, int pointerId = 0,
                     PointerButton button = PointerButton::Left);
    void PointerMove(Vector2 screenPoint, int pointerId = 0);
    void PointerUp(Vector2 screenPoint, int pointerId = 0);
    void BackKey();
    void SetApplicationFocus(bool hasFocus);
    // Mouse wheel notches: positive away from the user (up), negative towards the user (down).
    void Scroll(float notches);

    // The wheel's notches dispatched in this frame, added up; 0 in a frame without any.
    float scrollDelta() const { return scrollDelta_; }

    // True during the frame in which a back key release was dispatched.
    bool backKeyReleased() const { return backKeyReleased_; }
    bool hasFocus() const { return hasFocus_; }
    bool IsPointerDown(int pointerId = 0) const { return pointers_.contains(pointerId); }

    // The object on top at a screen point: a hit tester's element, else the first collider.
    GameObject* Raycast(Vector2 screenPoint) const;

    // Called by the engine's frame.
    void Dispatch();

  private:
    struct Event {
        enum class Kind { Down, Move, Up, Back, Focus, Scroll } kind;
        Vector2 position;
        int pointerId = 0;
        bool focus = false;
        PointerButton button = PointerButton::Left;
        float notches = 0;
    };
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press;
        Ref<GameObject> drag;
    };

    void Down(Vector2 position, int pointerId, PointerButton button);
    void Move(Vector2 position, int pointerId);
    void Up(Vector2 position, int pointerId);
    void Focus(bool hasFocus);
    // Moves the pointer to `position` and refreshes the fields that follow from it.
    void Place(Pointer& pointer, Vector2 position) const;

    SceneManager& scenes_;
    const IScreenToWorld* camera_ = nullptr;
    std::vector<const IPointerHitTester*> hitTesters_;
    float dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
    std::vector<Event> queue_;
    std::map<int, Pointer> pointers_;
    bool backKeyReleased_ = false;
    float scrollDelta_ = 0;
    bool hasFocus_ = true;
};

}  // namespace platform
