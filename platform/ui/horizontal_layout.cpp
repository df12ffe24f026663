#include "platform/ui/horizontal_layout.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// The child's rectangle when it is shown, else null.
RectTransform* Shown(const GameObject& child) {
    return child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// Two passes over the children rather than a list of them: this runs every frame and allocates
// nothing.
void HorizontalLayout::Rebuild() {
    float width = 0;
    bool first = true;
    for (const auto& child : gameObject().children()) {
        if (const RectTransform* rect = Shown(*child)) {
            width += (first ? 0 : spacing) + rect->sizeDelta.x;
            first = false;
        }
    }
    float left = -width / 2;
    for (const auto& child : gameObject().children()) {
        if (RectTransform* rect = Shown(*child)) {
            rect->anchorMin.x = rect->anchorMax.x = rect->pivot.x = 0.5f;
            rect->anchoredPosition.x = left + rect->sizeDelta.x / 2;
            left += rect->sizeDelta.x + spacing;
        }
    }
}

}  // namespace platform
