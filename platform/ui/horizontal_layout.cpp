#include "platform/ui/horizontal_layout.h"

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void HorizontalLayout::Rebuild() {
    std::vector<RectTransform*> row;
    float width = 0;
    for (const auto& child : gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->activeSelf())
            continue;
        width += (row.empty() ? 0 : spacing) + rect->sizeDelta.x;
        row.push_back(rect);
    }
    float left = -width / 2;
    for (RectTransform* rect : row) {
        rect->anchorMin.x = rect->anchorMax.x = rect->pivot.x = 0.5f;
        rect->anchoredPosition.x = left + rect->sizeDelta.x / 2;
        left += rect->sizeDelta.x + spacing;
    }
}

}  // namespace platform
