/*
 * Stacks the active children by walking a running offset `y` down from the top edge, then sizes
 * its own rectangle to the final offset.
 */
#include "platform/ui/vertical_layout.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void VerticalLayout::Rebuild() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own)
        return;
    float y = paddingTop;
    bool first = true;
    for (const auto& child : gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->activeSelf())
            continue;
        if (!first)
            y += spacing;
        first = false;
        // Anchor and pivot at the top make -y the child's top edge: with paddingTop 10, spacing 5
        // and heights 100 and 50, children sit at -10 and -115.
        rect->anchorMin.y = rect->anchorMax.y = 1;
        rect->pivot.y = 1;
        rect->anchoredPosition.y = -y;
        y += rect->sizeDelta.y;
    }
    own->sizeDelta.y = y + paddingBottom;
}

}  // namespace platform
