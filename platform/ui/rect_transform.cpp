/*
 * Finds an element's place on screen by climbing its ancestors to a root canvas or the screen,
 * then laying out each RectTransform on the way back down. No frame is stored, so each request
 * repeats the climb and sees the current anchors, positions and scales. The offset methods
 * translate between corners and the stored position and size.
 */
#include "platform/ui/rect_transform.h"

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

UiFrame ScreenFrame() {
    const PixelSize size = Screen::Size();
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    return {{0, h}, {1, 1}, {0, 0, w, h}};  // the origin at the bottom-left corner
}

// The frame the children of `object` are laid out in.
UiFrame FrameOf(const GameObject* object) {
    if (!object) {
        return ScreenFrame();
    }
    // Tested before RectTransform, since a root canvas object can carry both and the canvas's
    // frame must win.
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        return canvas->RootFrame();
    }
    if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
        return rect->Frame();
    }
    // An object with neither component is passed over, so its own position and scale don't reach
    // its children.
    return FrameOf(object->parent());
}

}  // namespace

UiFrame ChildFrame(const UiFrame& parent, const RectTransform& child) {
    const RectF r = LayoutRect(parent.local, child.anchoring());
    const Vector3 offset = child.transform().localPosition();
    const Vector3 scale = child.transform().localScale();
    // The local position is in parent units: the parent's scale applies to it, the child's own
    // does not.
    const Vector2 pivotAt{r.x + r.w * child.pivot.x + offset.x,
                          r.y + r.h * child.pivot.y + offset.y};
    return {parent.ToScreen(pivotAt),
            {parent.scale.x * scale.x, parent.scale.y * scale.y},
            {-r.w * child.pivot.x, -r.h * child.pivot.y, r.w, r.h}};
}

UiFrame RectTransform::Frame() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>();
        canvas && canvas->isRootCanvas()) {
        return canvas->RootFrame();
    }
    return ChildFrame(FrameOf(gameObject().parent()), *this);
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 d = value - offsetMin();
    // Growing d shrinks the size, and the pivot shift cancels it at the far corner: pivot 0.5,
    // size 100, position 0 and d = 10 give size 90, position 5, so the maximum stays 50.
    sizeDelta = sizeDelta - d;
    anchoredPosition = anchoredPosition + Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 d = value - offsetMax();
    sizeDelta = sizeDelta + d;
    anchoredPosition = anchoredPosition + Vector2{d.x * pivot.x, d.y * pivot.y};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace platform
