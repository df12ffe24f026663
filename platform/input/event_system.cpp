/*
 * Turns queued input into calls on scene components. The public input methods only append to
 * queue_; Dispatch takes the whole queue and hands each event to Down, Move, Up or Focus, or
 * updates the back key and wheel values. Down raycasts, picks the press and drag receivers and
 * stores them in pointers_ under the pointer id. Move and Up work from that entry, so the
 * receivers chosen at the press serve the whole gesture wherever the pointer goes.
 */
#include "platform/input/event_system.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log.h"
#include "platform/input/collider_2d.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {

namespace {

template <class Handler>
bool Handles(const GameObject& object) {
    // Disabled or inactive components do not count, so an object whose only handler is disabled is
    // passed over and the search goes on to its parent.
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& c) {
        return c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get());
    });
}

// The nearest object from `hit` upwards with a component that handles the event.
template <class Handler>
GameObject* FindReceiver(GameObject* hit) {
    for (GameObject* object = hit; object; object = object->parent()) {
        if (Handles<Handler>(*object))
            return object;
    }
    return nullptr;
}

// Calls `call` on every active, enabled handler on the receiver; handlers may destroy objects.
template <class Handler, class Call>
void Send(const Ref<GameObject>& receiver, PointerEventData& data, Call call) {
    if (!receiver)
        return;
    // The loop runs over a copied list of Refs, so a handler that adds or removes components does
    // not disturb it. Each entry is checked again just before its call, since an earlier handler
    // may have destroyed or disabled that component.
    std::vector<Ref<Component>> components;
    for (const auto& component : receiver->components())
        components.emplace_back(component.get());
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (!component || !component->isActiveAndEnabled())
            continue;
        if (auto* handler = dynamic_cast<Handler*>(component))
            call(*handler, data);
    }
}

std::string PointerName(int pointerId) {
    return "Pointer " + std::to_string(pointerId);
}

}  // namespace

void EventSystem::SetDragThreshold(float pixels) {
    // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false, whereas a
    // test for pixels < 0 would let it through.
    if (!(pixels >= 0)) {
        LogError("[Input] The drag threshold must be at least 0 pixels, got " +
                 std::to_string(pixels) + "; it stays " + std::to_string(dragThreshold_) + ".");
        return;
    }
    dragThreshold_ = pixels;
}

void EventSystem::AddHitTester(const IPointerHitTester* tester) {
    if (tester && std::find(hitTesters_.begin(), hitTesters_.end(), tester) == hitTesters_.end())
        hitTesters_.push_back(tester);
}

void EventSystem::RemoveHitTester(const IPointerHitTester* tester) {
    std::erase(hitTesters_, tester);
}

void EventSystem::PointerDown(Vector2 screenPoint, int pointerId, PointerButton button) {
    queue_.push_back({.kind = Event::Kind::Down,
                      .position = screenPoint,
                      .pointerId = pointerId,
                      .button = button});
}

void EventSystem::PointerMove(Vector2 screenPoint, int pointerId) {
    queue_.push_back({Event::Kind::Move, screenPoint, pointerId});
}

void EventSystem::PointerUp(Vector2 screenPoint, int pointerId) {
    queue_.push_back({Event::Kind::Up, screenPoint, pointerId});
}

void EventSystem::BackKey() {
    queue_.push_back({Event::Kind::Back, {}, 0});
}

void EventSystem::SetApplicationFocus(bool hasFocus) {
    queue_.push_back({Event::Kind::Focus, {}, 0, hasFocus});
}

void EventSystem::Scroll(float notches) {
    queue_.push_back({.kind = Event::Kind::Scroll, .position = {}, .notches = notches});
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    // The first tester to return an object ends the search, even if nothing on that object handles
    // pointers.
    for (const IPointerHitTester* tester : hitTesters_) {
        if (GameObject* hit = tester->HitTest(screenPoint))
            return hit;
    }
    if (!camera_)
        return nullptr;
    const auto hits = OverlapPointAll(scenes_, camera_->ScreenToWorld(screenPoint).xy());
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

void EventSystem::Dispatch() {
    backKeyReleased_ = false;
    scrollDelta_ = 0;
    // Events queued by the handlers wait for the next frame.
    for (const Event& event : std::exchange(queue_, {})) {
        switch (event.kind) {
            case Event::Kind::Down:
                Down(event.position, event.pointerId, event.button);
                break;
            case Event::Kind::Move:
                Move(event.position, event.pointerId);
                break;
            case Event::Kind::Up:
                Up(event.position, event.pointerId);
                break;
            case Event::Kind::Back:
                backKeyReleased_ = true;
                break;
            case Event::Kind::Focus:
                Focus(event.focus);
                break;
            case Event::Kind::Scroll:
                scrollDelta_ += event.notches;
                break;
        }
    }
}

void EventSystem::Place(Pointer& pointer, Vector2 position) const {
    PointerEventData& data = pointer.data;
    // The delta must be taken before position is overwritten: from (100, 100) to (106, 108) it is
    // (6, 8).
    data.delta = position - data.position;
    data.position = position;
    data.worldPosition = camera_ ? camera_->ScreenToWorld(position) : Vector3{};
    data.pointerPress = pointer.press.Get();
    data.pointerDrag = pointer.drag.Get();
}

void EventSystem::Down(Vector2 position, int pointerId, PointerButton button) {
    if (auto held = pointers_.find(pointerId); held != pointers_.end()) {
        LogWarning("[Input] " + PointerName(pointerId) +
                   " was pressed again before being released; the earlier press is released "
                   "first.");
        // Up erases the map entry, so `held` must not be used after this call. The lookup below
        // then creates a fresh Pointer with no state from the earlier press.
        Up(held->second.data.position, pointerId);
    }
    Pointer& pointer = pointers_[pointerId];
    pointer.data.pointerId = pointerId;
    pointer.data.button = button;
    pointer.data.position = pointer.data.pressPosition = position;
    pointer.data.eligibleForClick = true;
    GameObject* hit = Raycast(position);
    pointer.data.hitObject = hit;
    GameObject* press = FindReceiver<IPointerDownHandler>(hit);
    // An object that handles only clicks still becomes the press receiver, so that Up can match it
    // for the click. OnPointerDown below goes to `press` alone, which is null in that case.
    pointer.press = press ? press : FindReceiver<IPointerClickHandler>(hit);
    pointer.drag = FindReceiver<IDragHandler>(hit);
    Place(pointer, position);
    const Ref<GameObject> receiver(press);
    Send<IPointerDownHandler>(receiver, pointer.data,
                              [](IPointerDownHandler& h, auto& data) { h.OnPointerDown(data); });
}

void EventSystem::Move(Vector2 position, int pointerId) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end())
        return;  // a mouse moving without a button held
    Pointer& pointer = found->second;
    Place(pointer, position);
    PointerEventData& data = pointer.data;
    // Squared lengths avoid a square root: with a threshold of 10, an offset of (6, 8) gives 36 +
    // 64 = 100 and begins the drag, while (9, 0) gives 81 and does not.
    if (!data.dragging &&
        (position - data.pressPosition).sqrMagnitude() >= dragThreshold_ * dragThreshold_) {
        data.dragging = true;
        data.eligibleForClick = false;
        Send<IBeginDragHandler>(pointer.drag, data,
                                [](IBeginDragHandler& h, auto& d) { h.OnBeginDrag(d); });
        // When another object takes the drag, or none does, the press receiver gets its
        // OnPointerUp now, and clearing `press` keeps Up from sending a second one. An object that
        // has both roles keeps the press until the release.
        if (pointer.press && pointer.press != pointer.drag) {
            Send<IPointerUpHandler>(pointer.press, data,
                                    [](IPointerUpHandler& h, auto& d) { h.OnPointerUp(d); });
            pointer.press = nullptr;
            data.pointerPress = nullptr;
        }
    }
    if (data.dragging && data.delta.sqrMagnitude() > 0)
        Send<IDragHandler>(pointer.drag, data, [](IDragHandler& h, auto& d) { h.OnDrag(d); });
}

void EventSystem::Up(Vector2 position, int pointerId) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) {
        LogWarning("[Input] " + PointerName(pointerId) +
                   " was released without being pressed; the release is ignored.");
        return;
    }
    // The entry leaves pointers_ before the handlers run, so IsPointerDown is already false for
    // this pointer inside OnPointerUp, OnPointerClick and OnEndDrag.
    Pointer pointer = std::move(found->second);
    pointers_.erase(found);
    Place(pointer, position);
    PointerEventData& data = pointer.data;
    GameObject* hit = Raycast(position);
    data.hitObject = hit;
    const GameObject* clickReceiver = FindReceiver<IPointerClickHandler>(hit);
    // Decided before OnPointerUp is sent, as that handler may destroy objects. The test on `press`
    // keeps a release with no receiver on either side, null against null, from counting as a
    // click.
    const bool click =
        data.eligibleForClick && pointer.press && pointer.press.Get() == clickReceiver;
    Send<IPointerUpHandler>(pointer.press, data,
                            [](IPointerUpHandler& h, auto& d) { h.OnPointerUp(d); });
    if (click)
        Send<IPointerClickHandler>(pointer.press, data,
                                   [](IPointerClickHandler& h, auto& d) { h.OnPointerClick(d); });
    if (data.dragging)
        Send<IEndDragHandler>(pointer.drag, data,
                              [](IEndDragHandler& h, auto& d) { h.OnEndDrag(d); });
}

void EventSystem::Focus(bool hasFocus) {
    // Stored first, so a component that asks hasFocus() from its focus callback gets the new
    // state.
    hasFocus_ = hasFocus;
    scenes_.SendApplicationFocus(hasFocus);
}

}  // namespace platform
