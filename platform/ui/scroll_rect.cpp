#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// Below this speed (pixels per second) inertia stops.
constexpr float REST_SPEED = 1;
// How quickly the measured velocity follows the finger, per second.
constexpr float VELOCITY_FOLLOW = 10;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

Vector2 ScrollRect::Overflow() const {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view)
        return {};
    const RectF c = content->ScreenRect(), v = view->ScreenRect();
    return {std::max(c.w - v.w, 0.0f), std::max(c.h - v.h, 0.0f)};
}

// The offset that puts the content back inside its bounds.
Vector2 ScrollRect::ClampOffset() const {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view)
        return {};
    const RectF c = content->ScreenRect(), v = view->ScreenRect();
    const Vector2 over = Overflow();
    const float x = std::clamp(c.x, v.x - over.x, v.x) - c.x;
    const float y = std::clamp(c.y, v.y - over.y, v.y) - c.y;
    return {x, y};
}

void ScrollRect::Shift(Vector2 pixels) {
    const auto* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    content->anchoredPosition.x += pixels.x / scale;
    content->anchoredPosition.y -= pixels.y / scale;  // canvas units grow up, pixels down
}

Vector2 ScrollRect::MoveBy(Vector2 pixels) {
    if (!content)
        return {};
    Shift({horizontal ? pixels.x : 0, vertical ? pixels.y : 0});
    const Vector2 back = ClampOffset();
    Shift(back);
    return back;
}

Vector2 ScrollRect::NormalizedPosition() const {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view)
        return {0, 1};
    const RectF c = content->ScreenRect(), v = view->ScreenRect();
    const Vector2 over = Overflow();
    const float x = over.x > 0 ? Clamp01((v.x - c.x) / over.x) : 0;
    const float y = over.y > 0 ? 1 - Clamp01((v.y - c.y) / over.y) : 1;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view)
        return;
    const RectF c = content->ScreenRect(), v = view->ScreenRect();
    const Vector2 over = Overflow();
    const float x = v.x - Clamp01(position.x) * over.x;
    const float y = v.y - (1 - Clamp01(position.y)) * over.y;
    Shift({x - c.x, y - c.y});
    velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging = true;
    velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    MoveBy(eventData.delta);
    const float dt = time().deltaTime();
    if (dt > 0) {
        const float follow = std::min(dt * VELOCITY_FOLLOW, 1.0f);
        velocity = velocity + (eventData.delta * (1 / dt) - velocity) * follow;
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging = false;
    if (!inertia)
        velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    const float dt = time().deltaTime();
    if (dragging || dt <= 0) {
        return;
    }
    if (std::abs(velocity.x) < REST_SPEED && std::abs(velocity.y) < REST_SPEED) {
        velocity = {};
        Shift(ClampOffset());  // the content or the viewport may have changed size
        return;
    }
    velocity = velocity * std::pow(decelerationRate, dt);
    const Vector2 back = MoveBy(velocity * dt);
    if (back.x != 0)
        velocity.x = 0;  // an edge stops the slide on its axis
    if (back.y != 0)
        velocity.y = 0;
}

}  // namespace platform
