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

// How far content dragged `past` an end shows past it: less and less of each further pixel,
// never as far as the viewport's size.
float Rubber(float past, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(past) * 0.55f / viewSize + 1)) * viewSize * (past < 0 ? -1 : 1);
}

// A critically damped spring from `current` towards `target` over about `smoothTime` seconds;
// `speed` is carried from frame to frame.
float SpringTowards(float current, float target, float& speed, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * dt;
    speed = (speed - omega * pull) * decay;
    return target + (change + pull) * decay;
}

}  // namespace

Vector2 ScrollRect::Overflow() const {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view)
        return {};
    const RectF c = content->ScreenRect(), v = view->ScreenRect();
    return {std::max(c.w - v.w, 0.0f), std::max(c.h - v.h, 0.0f)};
}

// The offset that puts the content back inside its bounds, on the enabled axes: on the others
// the content stays wherever the layout put it.
Vector2 ScrollRect::ClampOffset() const {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view)
        return {};
    const RectF c = content->ScreenRect(), v = view->ScreenRect();
    const Vector2 over = Overflow();
    const float x = horizontal ? std::clamp(c.x, v.x - over.x, v.x) - c.x : 0;
    const float y = vertical ? std::clamp(c.y, v.y - over.y, v.y) - c.y : 0;
    return {x, y};
}

Vector2 ScrollRect::ContentCorner() const {
    const RectF c = content->ScreenRect();
    return {c.x, c.y};
}

void ScrollRect::FollowFinger() {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view)
        return;
    const RectF v = view->ScreenRect();
    const Vector2 over = Overflow();
    const Vector2 wanted = dragStart + dragWay;
    auto place = [](float want, float low, float high, float viewSize) {
        if (want > high)
            return high + Rubber(want - high, viewSize);
        if (want < low)
            return low + Rubber(want - low, viewSize);
        return want;
    };
    const Vector2 corner = ContentCorner();
    const float x = place(wanted.x, v.x - over.x, v.x, v.w);
    const float y = place(wanted.y, v.y - over.y, v.y, v.h);
    Shift({horizontal ? x - corner.x : 0, vertical ? y - corner.y : 0});
}

void ScrollRect::Glide(float dt) {
    const Vector2 back = ClampOffset();
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = axis == 0 ? velocity.x : velocity.y;
        const float offset = axis == 0 ? back.x : back.y;
        float& step = axis == 0 ? move.x : move.y;
        if (offset != 0) {
            // Past an end: spring back to it (the speed carried in first runs on a little).
            step = SpringTowards(0, offset, speed, elasticity, dt);
            if (std::abs(offset - step) < 0.5f) {
                step = offset;
                speed = 0;
            }
        } else {
            speed *= std::pow(decelerationRate, dt);
            step = speed * dt;
        }
    }
    Shift({horizontal ? move.x : 0, vertical ? move.y : 0});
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
    Shift({horizontal ? x - c.x : 0, vertical ? y - c.y : 0});
    velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging = true;
    velocity = {};
    if (content) {
        dragStart = ContentCorner();
        dragWay = {};
    }
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (movementType == MovementType::Elastic) {
        dragWay = dragWay + eventData.delta;
        FollowFinger();
    } else {
        MoveBy(eventData.delta);
    }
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
    const Vector2 outside = ClampOffset();
    if (movementType == MovementType::Elastic &&
        (outside.x != 0 || outside.y != 0 || std::abs(velocity.x) >= REST_SPEED ||
         std::abs(velocity.y) >= REST_SPEED)) {
        Glide(dt);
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
