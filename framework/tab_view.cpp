/*
 * Names the screens and switches a screen's canvas on or off; a view whose object has no canvas is
 * left as it is.
 */
#include "framework/tab_view.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace VarnFramework::Tabs {

std::string TabTypeName(TabType type) {
    switch (type) {
        case TabType::LevelPacks:
            return "LevelPacks";
        case TabType::Gameplay:
            return "Gameplay";
        case TabType::Marketplace:
            return "Marketplace";
    }
    // A value that matches no case ends here, so callers such as ButtonName still get a printable
    // name.
    return "Unknown";
}

int TabView::Index() const {
    return transform().GetSiblingIndex();
}

void TabView::Activate() {
    if (auto* canvas = gameObject().GetComponent<platform::Canvas>())
        canvas->SetEnabled(true);
}

void TabView::Deactivate() {
    if (auto* canvas = gameObject().GetComponent<platform::Canvas>())
        canvas->SetEnabled(false);
}

}  // namespace VarnFramework::Tabs
